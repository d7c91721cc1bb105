#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>

namespace picture {

// The most a compressed SVG may unpack to; SVG text of a real board stays far below it.
inline constexpr std::size_t kMaxSvgTextBytes = std::size_t{256} << 20;

// The text of a gzip stream (.svgz), unpacked in memory. Throws base::Error: "Die SVG-Datei ist
// fehlerhaft." for a broken stream, "... ist unvollständig." for a cut one, and "Die SVG-Datei
// ist entpackt größer als 256 MB." beyond kMaxSvgTextBytes.
QByteArray InflateGzip(std::span<const std::uint8_t> bytes);

}  // namespace picture
