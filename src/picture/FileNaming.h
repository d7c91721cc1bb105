#pragma once

#include <exception>
#include <string>

namespace picture {

// What every refusal of an import says when the file is none the program reads.
inline constexpr const char* kUnsupportedFormat =
    "kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, PDF, SVG).";

// The name by which messages call a file: the last part of its path.
std::string DisplayName(const std::string& path);

// Throws base::Error("<name>: <failure's text>"), so that every message of an import names the
// file it is about.
[[noreturn]] void ThrowNamed(const std::string& path, const std::exception& failure);

}  // namespace picture
