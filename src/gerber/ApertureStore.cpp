/*
 * Keeps the apertures and macros of a file and resolves D numbers to apertures. Define reads the
 * number, takes the name up to the comma and the values between the X's, then builds a standard
 * aperture or instantiates a macro. That happens at once, so a macro must be defined before the AD
 * that names it, and redefining it later leaves existing apertures as they were. A repeated number
 * or name replaces the earlier entry.
 */
#include "gerber/ApertureStore.h"

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

std::vector<double> ApertureValues(std::string_view text) {
    std::vector<double> values;
    if (text.empty()) {
        return values;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t x = text.find('X', start);
        values.push_back(ParseDecimal(text.substr(start, x - start), "Blendenwert"));
        if (x == std::string_view::npos) {
            return values;
        }
        start = x + 1;
    }
}

}  // namespace

int ApertureStore::NumberOf(std::string_view text, std::size_t& length) {
    if (text.empty() || text[0] != 'D') {
        throw SyntaxError("Blendennummer D10 oder höher erwartet");
    }
    std::size_t end = 1;
    // Stopping at index 10 allows nine digits, at most 999,999,999, which fits an int. For "D10C"
    // end stops at 3, and the caller goes on from there.
    while (end < text.size() && end < 10 && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    const int number = ParseCount(text.substr(1, end - 1), "Blendennummer");
    if (number < 10) {
        throw SyntaxError("Blendennummer D10 oder höher erwartet");
    }
    length = end;
    return number;
}

void ApertureStore::DefineMacro(std::string_view name, std::vector<std::string> body) {
    if (name.empty()) {
        throw SyntaxError("Makroname erwartet");
    }
    macros_.insert_or_assign(std::string(name), ApertureMacro(std::move(body)));
}

void ApertureStore::Define(std::string_view definition, double nmPerUnit) {
    std::size_t length = 0;
    const int number = NumberOf(definition, length);
    const std::string_view rest = definition.substr(length);
    const std::size_t comma = rest.find(',');
    // For "D10C,0.5X0.2" the rest is "C,0.5X0.2" and the name "C". Without a comma the whole rest
    // is the name, and the values are empty.
    const std::string_view name = rest.substr(0, comma);
    const std::vector<double> values = ApertureValues(
        comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1));
    // The four standard letters are tried first, so a macro with one of these names is not looked
    // up.
    if (name.size() == 1 && std::string_view("CROP").find(name[0]) != std::string_view::npos) {
        apertures_.insert_or_assign(number, StandardAperture(name[0], values, nmPerUnit));
        return;
    }
    const auto macro = macros_.find(name);
    if (macro == macros_.end()) {
        throw SyntaxError("Makro " + std::string(name) + " ist nicht definiert");
    }
    apertures_.insert_or_assign(number, macro->second.Instantiate(values, nmPerUnit));
}

void ApertureStore::DefineBlock(int number, std::vector<ImageObject> objects) {
    Aperture aperture;
    aperture.IsBlock = true;
    aperture.Block = std::move(objects);
    apertures_.insert_or_assign(number, std::move(aperture));
}

const Aperture& ApertureStore::Get(int number) const {
    const auto found = apertures_.find(number);
    if (found == apertures_.end()) {
        throw SyntaxError("Blende D" + std::to_string(number) + " ist nicht definiert");
    }
    // The reference points into the map: defining other numbers leaves it valid, while redefining
    // this number changes the aperture behind it.
    return found->second;
}

}  // namespace gerber
