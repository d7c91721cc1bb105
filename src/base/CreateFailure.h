#pragma once

#include <string>

namespace base {

// Why the system would not create a file, in our words for the reasons a user can act on
// ("keine Berechtigung", "das Dateisystem ist nur lesbar", "kein Platz mehr frei", "der Ordner
// existiert nicht", ...), the system's own text for the rest, and empty for error 0.
std::string CreateFailureReason(int error);

// Not an errno value: the path is a symbolic link that leads to no file, or around in a loop.
inline constexpr int kBrokenLink = -1;

// Throws Error("Cannot create file <path>: <reason>"), or without the reason for error 0.
[[noreturn]] void ThrowCannotCreate(const std::string& path, int error);

}  // namespace base
