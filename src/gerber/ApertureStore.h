#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gerber/Aperture.h"
#include "gerber/ApertureMacro.h"

namespace gerber {

// The apertures and macros a file has defined so far, by number and by name.
class ApertureStore final {
public:
    // AM: the name block's text after "AM" and the blocks of the macro body.
    void DefineMacro(std::string_view name, std::vector<std::string> body);
    // AD: the block's text after "AD" ("D10C,0.5X0.2").
    void Define(std::string_view definition, double nmPerUnit);
    void DefineBlock(int number, std::vector<ImageObject> objects);

    // Throws SyntaxError("Blende D17 ist nicht definiert") for a number never defined.
    const Aperture& Get(int number) const;

    // The number of "D10" in an AD or AB statement.
    static int NumberOf(std::string_view text, std::size_t& length);

private:
    std::map<int, Aperture> apertures_;
    std::map<std::string, ApertureMacro, std::less<>> macros_;
};

}  // namespace gerber
