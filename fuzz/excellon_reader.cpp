// Feeds arbitrary bytes to the Excellon reader. Every failure must be a base::Error with one line
// of text; every hole it reads lies within the coordinate range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Error.h"
#include "gerber/ExcellonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const gerber::Layer layer = gerber::ReadExcellon(text, "fuzz.drl");
        for (const gerber::ImageObject& object : layer.Objects) {
            for (const gerber::ShapePart& part : object.Parts) {
                const gerber::Point start = part.Paths.at(0).Start;
                if (std::llabs(start.X) > gerber::kMaxCoordinate || part.Width < 0) {
                    std::abort();
                }
            }
        }
    } catch (const base::Error& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
            std::abort();
        }
    }
    return 0;
}
