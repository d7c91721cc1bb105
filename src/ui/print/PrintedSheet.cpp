/*
 * Moves both boards out of the layout, taken by value, and converts its title and two foot texts
 * from ANSI to UTF-8.
 */
#include "ui/print/PrintedSheet.h"

#include "model/Ansi.h"

namespace ui {

render::PrintSheet PrintedSheet(io::Layout layout, bool black1, bool black2) {
    return {std::move(layout.PlatineO),
            std::move(layout.PlatineU),
            black1,
            black2,
            model::AnsiToUtf8(layout.Title),
            model::AnsiToUtf8(layout.Foot1),
            model::AnsiToUtf8(layout.Foot2)};
}

}  // namespace ui
