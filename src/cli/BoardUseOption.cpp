#include "cli/BoardUseOption.h"

#include <utility>

#include "cli/UsageError.h"

namespace cli {

namespace {

const std::pair<const char*, model::Process> kProcessWords[] = {
    {"frei", model::Process::Frei},
    {"toner", model::Process::TonerTransfer},
    {"positiv", model::Process::PositivFotolack},
    {"negativ", model::Process::NegativFilm},
};

}  // namespace

BoardUse ParseBoardUse(const std::string& text, const std::string& option) {
    const std::size_t comma = text.find(',');
    const std::string process = text.substr(0, comma);
    const std::string side = comma == std::string::npos ? "" : text.substr(comma + 1);
    BoardUse use;
    bool known = side == "oben" || side == "unten";
    use.side = side == "unten" ? model::Side::Unten : model::Side::Oben;
    bool processKnown = false;
    for (const auto& [word, value] : kProcessWords) {
        if (process == word) {
            use.process = value;
            processKnown = true;
        }
    }
    if (!known || !processKnown) {
        throw UsageError(option + " takes toner|positiv|negativ|frei,oben|unten: " + text);
    }
    return use;
}

}  // namespace cli
