/*
 * Turns the words for a board's process and side into model values. The tables hold the short
 * words, and the drop-down's names come from the model, so one pass matches both spellings.
 * ParseBoardUse splits its text and throws when either lookup comes back empty.
 */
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

const std::pair<const char*, model::Side> kSideWords[] = {
    {"oben", model::Side::Oben},
    {"unten", model::Side::Unten},
};

}  // namespace

std::optional<model::Process> ProcessOfWord(std::string_view word) {
    for (const auto& [shortWord, process] : kProcessWords) {
        // The match is exact, case included: "toner" is found, "TONER" is not.
        if (word == shortWord || word == model::ProcessName(process)) {
            return process;
        }
    }
    return std::nullopt;
}

std::optional<model::Side> SideOfWord(std::string_view word) {
    for (const auto& [shortWord, side] : kSideWords) {
        if (word == shortWord || word == model::SideName(side)) {
            return side;
        }
    }
    return std::nullopt;
}

BoardUse ParseBoardUse(const std::string& text, const std::string& option) {
    // "toner,oben" splits at 5 into "toner" and "oben". Without a comma the side stays empty and
    // is refused; a second comma stays in the side, so "toner,oben,x" fails too.
    const std::size_t comma = text.find(',');
    const std::string process = text.substr(0, comma);
    const std::string side = comma == std::string::npos ? "" : text.substr(comma + 1);
    const std::optional<model::Process> processGiven = ProcessOfWord(process);
    const std::optional<model::Side> sideGiven = SideOfWord(side);
    if (!processGiven || !sideGiven) {
        throw UsageError(option + " takes toner|positiv|negativ|frei,oben|unten: " + text);
    }
    return {*processGiven, *sideGiven};
}

}  // namespace cli
