/*
 * Works out which board layer a fabrication file holds, and puts the answer into the German words
 * shown to the user. IdentifyLayer asks the sources in a fixed order and stops at the first that
 * gives a layer: the FileFunction attribute, then the file name, then the content. Each answer
 * carries the source it came from, so the display can tell a declared layer from one inferred by
 * name. Nothing is kept between calls; the name rules are a constant table read from top to
 * bottom, so an earlier rule wins over a later one.
 */
#include "gerber/LayerIdentity.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "gerber/FileSyntax.h"

namespace gerber {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes above 127, as in UTF-8 umlauts, would be where char is signed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A rule is compared with the lower-cased name, so a pattern holding a capital letter would never
// match. The pattern must not be empty either, since its first character decides how it is
// compared.
struct NameRule {
    std::string_view
        Pattern;  // lower case; a leading '.' is a file ending, else a part of the name
    LayerKind Kind;
    BoardSide Side;
};

// The file-name conventions of the common circuit programs (docs/gerber.md has the table).
constexpr std::array kNameRules{
    NameRule{"-f_cu", LayerKind::Copper, BoardSide::Top},
    NameRule{"-b_cu", LayerKind::Copper, BoardSide::Bottom},
    NameRule{"-f.cu", LayerKind::Copper, BoardSide::Top},
    NameRule{"-b.cu", LayerKind::Copper, BoardSide::Bottom},
    NameRule{"-edge_cuts", LayerKind::Outline, BoardSide::None},
    NameRule{"-edge.cuts", LayerKind::Outline, BoardSide::None},
    NameRule{"-f_mask", LayerKind::SolderMask, BoardSide::Top},
    NameRule{"-b_mask", LayerKind::SolderMask, BoardSide::Bottom},
    NameRule{"-f_silks", LayerKind::Legend, BoardSide::Top},
    NameRule{"-b_silks", LayerKind::Legend, BoardSide::Bottom},
    NameRule{"-f_paste", LayerKind::Paste, BoardSide::Top},
    NameRule{"-b_paste", LayerKind::Paste, BoardSide::Bottom},
    NameRule{".gtl", LayerKind::Copper, BoardSide::Top},
    NameRule{".gbl", LayerKind::Copper, BoardSide::Bottom},
    NameRule{".cmp", LayerKind::Copper, BoardSide::Top},
    NameRule{".sol", LayerKind::Copper, BoardSide::Bottom},
    NameRule{".top", LayerKind::Copper, BoardSide::Top},
    NameRule{".bot", LayerKind::Copper, BoardSide::Bottom},
    NameRule{".gko", LayerKind::Outline, BoardSide::None},
    NameRule{".gm1", LayerKind::Outline, BoardSide::None},
    NameRule{".gml", LayerKind::Outline, BoardSide::None},
    NameRule{".dim", LayerKind::Outline, BoardSide::None},
    NameRule{".gts", LayerKind::SolderMask, BoardSide::Top},
    NameRule{".gbs", LayerKind::SolderMask, BoardSide::Bottom},
    NameRule{".stc", LayerKind::SolderMask, BoardSide::Top},
    NameRule{".sts", LayerKind::SolderMask, BoardSide::Bottom},
    NameRule{".gto", LayerKind::Legend, BoardSide::Top},
    NameRule{".gbo", LayerKind::Legend, BoardSide::Bottom},
    NameRule{".plc", LayerKind::Legend, BoardSide::Top},
    NameRule{".pls", LayerKind::Legend, BoardSide::Bottom},
    NameRule{".gtp", LayerKind::Paste, BoardSide::Top},
    NameRule{".gbp", LayerKind::Paste, BoardSide::Bottom},
    NameRule{".crc", LayerKind::Paste, BoardSide::Top},
    NameRule{".crs", LayerKind::Paste, BoardSide::Bottom},
    NameRule{".drl", LayerKind::Drill, BoardSide::None},
    NameRule{".xln", LayerKind::Drill, BoardSide::None},
    NameRule{".drd", LayerKind::Drill, BoardSide::None},
    NameRule{".exc", LayerKind::Drill, BoardSide::None},
};

// The comparison is exact, including case; any other word, and the empty one of a missing field,
// gives None.
BoardSide SideOfWord(std::string_view word) {
    if (word == "Top")
        return BoardSide::Top;
    if (word == "Bot")
        return BoardSide::Bottom;
    if (word == "Inr")
        return BoardSide::Inner;
    return BoardSide::None;
}

}  // namespace

LayerIdentity IdentityOfFileFunction(std::string_view function) {
    // Without a comma, find returns npos and the whole value is the kind.
    const std::string_view kind = function.substr(0, function.find(','));
    // Cuts out one comma-separated field, counted from 0: in "Copper,L2,Bot" field 1 is "L2" and
    // field 2 is "Bot". An index past the last field gives an empty view instead of an error.
    const auto field = [&](int index) {
        std::string_view rest = function;
        for (int i = 0; i < index; ++i) {
            const std::size_t comma = rest.find(',');
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return rest.substr(0, rest.find(','));
    };
    LayerIdentity identity{LayerKind::Unknown, BoardSide::None, IdentifiedBy::FileFunction};
    if (kind == "Copper") {
        // Copper names its layer number before the side, so the side is field 2; the kinds handled
        // further down have it in field 1, as in "Soldermask,Top".
        identity = {LayerKind::Copper, SideOfWord(field(2)), IdentifiedBy::FileFunction};
    } else if (kind == "Plated" || kind == "NonPlated") {
        // Drill and outline files belong to no one side, so Side keeps its None.
        identity.Kind = LayerKind::Drill;
    } else if (kind == "Profile") {
        identity.Kind = LayerKind::Outline;
    } else if (kind == "Soldermask" || kind == "Legend" || kind == "Paste") {
        identity.Kind = kind == "Soldermask" ? LayerKind::SolderMask
                        : kind == "Legend"   ? LayerKind::Legend
                                             : LayerKind::Paste;
        identity.Side = SideOfWord(field(1));
    } else {
        // Kind is still Unknown here, and How must not claim that the attribute identified the
        // file.
        identity.How = IdentifiedBy::Nothing;
    }
    return identity;
}

LayerIdentity IdentifyLayer(std::string_view fileName, std::string_view firstBytes) {
    const std::string function = FileFunctionIn(firstBytes);
    if (!function.empty()) {
        const LayerIdentity identity = IdentityOfFileFunction(function);
        // An attribute with an unrecognised kind does not end the search: the file name may still
        // tell the layer.
        if (identity.Kind != LayerKind::Unknown) {
            return identity;
        }
    }
    // Only the part after the last slash counts, so a folder name cannot match a rule. Without a
    // slash, npos + 1 wraps to 0 and the whole name is kept; "out/Board.GTL" becomes "board.gtl".
    const std::string name = Lower(fileName.substr(fileName.find_last_of('/') + 1));
    for (const NameRule& rule : kNameRules) {
        // An ending must close the name, so ".top" does not match "a.top.txt", while a part such
        // as "-f_cu" is found anywhere, as in "board-f_cu.gbr".
        const bool ending = rule.Pattern[0] == '.';
        const bool matches =
            ending ? name.ends_with(rule.Pattern) : name.find(rule.Pattern) != std::string::npos;
        if (matches) {
            return {rule.Kind, rule.Side, IdentifiedBy::FileName};
        }
    }
    // Content comes last because it only reveals the Excellon syntax; it cannot tell one Gerber
    // layer from another.
    if (DetectSyntax(firstBytes) == FileSyntax::Excellon) {
        return {LayerKind::Drill, BoardSide::None, IdentifiedBy::Content};
    }
    return {};
}

// The switch has no default label, so a compiler can warn when a new enumerator lacks a word;
// Unknown leaves the switch for the common return.
std::string KindName(LayerKind kind) {
    switch (kind) {
        case LayerKind::Copper:
            return "Kupfer";
        case LayerKind::Drill:
            return "Bohrungen";
        case LayerKind::Outline:
            return "Umriss";
        case LayerKind::SolderMask:
            return "Lötstopplack";
        case LayerKind::Legend:
            return "Bestückungsdruck";
        case LayerKind::Paste:
            return "Lotpaste";
        case LayerKind::Unknown:
            break;
    }
    return "unbekannt";
}

std::string SideName(BoardSide side) {
    switch (side) {
        case BoardSide::Top:
            return "oben";
        case BoardSide::Bottom:
            return "unten";
        case BoardSide::Inner:
            return "innen";
        case BoardSide::None:
            break;
    }
    return "-";
}

std::string HowName(IdentifiedBy how) {
    switch (how) {
        case IdentifiedBy::FileFunction:
            return "X2-Attribut";
        case IdentifiedBy::FileName:
            return "Dateiname";
        case IdentifiedBy::Content:
            return "Inhalt";
        case IdentifiedBy::Nothing:
            break;
    }
    return "unbekannt";
}

}  // namespace gerber
