#pragma once

#include <string>

namespace picture {

// Throws base::Error("Die <format>-Datei ist fehlerhaft."), the failure of every decoder of this
// folder, with the library's own words on a second line when it gave any, so the user learns
// which reader gave up and a report can say why.
[[noreturn]] void ThrowDamaged(const char* format, const std::string& libraryDetail = {});

// Throws base::Error("Die <format>-Datei ist unvollständig."): the file ends before the picture
// it declares, and a picture half made of filler is no picture.
[[noreturn]] void ThrowIncomplete(const char* format);

}  // namespace picture
