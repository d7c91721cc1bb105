#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace picture {

// The resolution an imported picture brings along, read from its header before the picture
// itself is loaded, and what the user must be told about it.
struct PictureResolution final {
    enum class WarningKind {
        None,
        NoInfoHeader,    // a BMP header smaller than the 40-byte Windows one
        ZeroResolution,  // a BMP's Windows header leaves a resolution at 0
        NotStated,       // another format's file states no resolution, or states 0
    };

    // 10000 pixels per metre (254 dpi) stands in wherever the file gives no usable value.
    static constexpr std::uint32_t kDefault = 10000;

    std::uint32_t X = kDefault;  // pixels per metre
    std::uint32_t Y = kDefault;
    WarningKind Warning = WarningKind::None;

    // A resolution as a file states it, in dots per metre; values below one dot per metre, or
    // beyond what the piece head holds, count as none.
    static PictureResolution Stated(double xPerMetre, double yPerMetre);
    // A file that states no resolution.
    static PictureResolution NotStated();
    // A picture rendered at dpi dots per inch.
    static PictureResolution Rendered(int dpi);

    // The probe of the first bytes of a BMP file. Only the header size and the two resolution
    // fields are looked at. Bytes too few to hold them mean no BMP at all: that is left to the
    // loader to report, so the probe keeps the default without a warning.
    static PictureResolution Probe(std::span<const std::uint8_t> fileStart);
    // The probe of a file on disk; throws base::Error("Cannot open file <path>").
    static PictureResolution ReadFile(const std::string& path);

    // How many bytes of the file's start the probe needs.
    static constexpr std::size_t kProbeBytes = 46;
};

}  // namespace picture
