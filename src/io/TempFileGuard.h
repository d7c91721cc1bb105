#pragma once

#include <string>

namespace io {

// Makes SIGINT, SIGTERM and SIGHUP remove every file a TempFileGuard holds before the program
// ends by the same signal, as it would have without the handlers. A signal the program was
// started to ignore stays ignored. Call once at program start.
void RemoveTempFilesOnSignal();

// Holds the name of a temporary file for removal by the handlers above, from Hold until Release
// or destruction. Holding a name that does not exist yet is harmless; so is a removal after the
// file has been renamed.
class TempFileGuard final {
public:
    TempFileGuard() = default;
    ~TempFileGuard();
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;

    void Hold(const std::string& path);
    void Release();

private:
    int slot_ = -1;
};

}  // namespace io
