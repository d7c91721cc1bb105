// Feeds arbitrary bytes to the RS-274X reader. Every failure must be a base::Error with one line
// of text; whatever reads must have a bounding box that is either empty or finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Error.h"
#include "gerber/Bounds.h"
#include "gerber/GerberReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const gerber::Layer layer = gerber::ReadGerber(text, "fuzz.gbr");
        const gerber::Box box = gerber::BoundsOf(layer);
        if (!box.Empty() && !(std::isfinite(box.Left) && std::isfinite(box.Top))) {
            std::abort();
        }
    } catch (const base::Error& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
            std::abort();
        }
    }
    return 0;
}
