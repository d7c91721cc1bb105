#pragma once

#include <string>
#include <string_view>

namespace gerber {

enum class LayerKind { Copper, Drill, Outline, SolderMask, Legend, Paste, Unknown };
enum class BoardSide { Top, Bottom, Inner, None };
enum class IdentifiedBy { FileFunction, FileName, Content, Nothing };

// What a fabrication file is, and how that was found out.
struct LayerIdentity {
    LayerKind Kind = LayerKind::Unknown;
    BoardSide Side = BoardSide::None;
    IdentifiedBy How = IdentifiedBy::Nothing;
};

// Identifies a file by its X2 .FileFunction among its first bytes, else by the file-name
// conventions of the common circuit programs, else (for drill files) by its content. A Gerber
// file that none of them names is Unknown: the user has to say what it is.
LayerIdentity IdentifyLayer(std::string_view fileName, std::string_view firstBytes);

// The layer of a .FileFunction value ("Copper,L2,Bot"); Unknown for others.
LayerIdentity IdentityOfFileFunction(std::string_view function);

// The words the program shows for each ("Kupfer", "oben", "Dateiname").
std::string KindName(LayerKind kind);
std::string SideName(BoardSide side);
std::string HowName(IdentifiedBy how);

}  // namespace gerber
