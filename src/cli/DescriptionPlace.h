#pragma once

#include <string>

namespace cli {

// Where a value of a description stands, for messages: "board.toml:12:9: board1.piece[2].dpi".
struct DescriptionPlace {
    std::string File;
    int Line = 0;
    int Column = 0;
    std::string KeyPath;

    // "board.toml:12:9: board1.piece[2].dpi", without the key path when it is empty.
    std::string Text() const;
};

}  // namespace cli
