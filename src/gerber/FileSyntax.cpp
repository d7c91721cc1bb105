/*
 * Tells the two file kinds apart by their text and hands the whole text to the matching reader.
 * The tests run from the surest sign to the weakest, and the first that fits decides.
 */
#include "gerber/FileSyntax.h"

#include "base/Error.h"
#include "gerber/ExcellonReader.h"
#include "gerber/GerberReader.h"

namespace gerber {

namespace {

// The first line that is not a comment or empty, without blanks at its ends.
std::string_view FirstCommand(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        // A lone "%" is skipped like a comment, so the command after it decides.
        if (!line.empty() && line[0] != ';' && line != "%") {
            return line;
        }
    }
    return {};
}

}  // namespace

FileSyntax DetectSyntax(std::string_view firstBytes) {
    // Both are text; a binary file that happens to hold "G04" is neither.
    if (firstBytes.find('\0') != std::string_view::npos) {
        return FileSyntax::Unknown;
    }
    const std::string_view first = FirstCommand(firstBytes);
    // Comes before the search for Gerber marks, since a drill file may hold one of them further
    // on, such as "G04".
    if (first == "M48" || first.starts_with("M48") || first.starts_with("INCH") ||
        first.starts_with("METRIC")) {
        return FileSyntax::Excellon;
    }
    for (const std::string_view mark : {"%FS", "%MO", "%TF", "%AD", "G04", "%IN", "%IP", "G75*",
                                        "G71*", "G70*", "D02*", "D01*"}) {
        // Found anywhere in the bytes, not only at the start of a line.
        if (firstBytes.find(mark) != std::string_view::npos) {
            return FileSyntax::Gerber;
        }
    }
    // Excellon bodies without a header: a tool and coordinates.
    if (first.size() > 1 && first[0] == 'T' && first[1] >= '0' && first[1] <= '9') {
        return FileSyntax::Excellon;
    }
    return FileSyntax::Unknown;
}

Layer ReadLayer(std::string_view text, const std::string& fileName) {
    // Only the first 4096 bytes decide; a shorter text is taken whole.
    switch (DetectSyntax(text.substr(0, 4096))) {
        case FileSyntax::Gerber:
            return ReadGerber(text, fileName);
        case FileSyntax::Excellon:
            return ReadExcellon(text, fileName);
        case FileSyntax::Unknown:
            break;
    }
    throw base::Error(fileName + ": Weder eine Gerber- noch eine Excellon-Datei.");
}

std::string FileFunctionIn(std::string_view bytes) {
    const std::string_view key = "TF.FileFunction,";
    const std::size_t at = bytes.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t start = at + key.size();
    // The value ends at the star or the line's end, whichever comes first:
    // "%TF.FileFunction,Copper,L1,Top*%" gives "Copper,L1,Top". With neither, it runs to the end
    // of the bytes.
    const std::size_t end = bytes.find_first_of("*\r\n", start);
    return std::string(bytes.substr(start, end - start));
}

}  // namespace gerber
