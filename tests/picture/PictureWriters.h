#pragma once

#include <cstdint>
#include <vector>

// Small pictures written by the formats' own libraries, with exactly the header fields a test
// wants, so each case shows one field's effect on what the import makes of the file.
namespace picture::fixtures {

// A TIFF of width x height whose samples are given row by row, bits per sample 8 or 16 (the
// samples of 16-bit files are given as their high byte, the low byte repeats it).
struct TiffSpec {
    int width = 2;
    int height = 1;
    int bits = 8;
    int samples = 1;
    int photometric = 1;    // PHOTOMETRIC_MINISBLACK
    int extraSample = -1;   // EXTRASAMPLE_*, or -1 for no ExtraSamples field
    bool tiled = false;     // 16 x 16 tiles
    float xResolution = 0;  // 0: no resolution fields
    float yResolution = 0;
    int resolutionUnit = 2;  // RESUNIT_INCH
    std::vector<std::uint8_t> samplesByRow;
};
std::vector<std::uint8_t> WriteTiff(const TiffSpec& spec);

// An 8-bit grey PNG of width x 1 with a pHYs chunk, unless unit is -1.
std::vector<std::uint8_t> WritePng(int width, std::uint32_t xPerUnit, std::uint32_t yPerUnit,
                                   int unit);

// A grey JPEG of width x height with the given JFIF density (unit 0, 1 dpi or 2 dpcm).
std::vector<std::uint8_t> WriteJpeg(int width, int height, int unit, int xDensity, int yDensity);

// A Group 4 TIFF of width x height with a black diagonal band, its directory first and its one
// strip behind it, as scanners write them: cutting the file cuts only the picture's data.
std::vector<std::uint8_t> WriteG4DirectoryFirst(int width, int height);

}  // namespace picture::fixtures
