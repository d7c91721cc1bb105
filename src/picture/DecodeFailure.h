#pragma once

#include <string>

namespace picture {

// Throws base::Error("Die <format>-Datei ist fehlerhaft: <detail>."), the failure of every
// decoder of this folder, so the user learns which reader gave up and why.
[[noreturn]] void ThrowDamaged(const char* format, const std::string& detail);

}  // namespace picture
