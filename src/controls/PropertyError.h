#pragma once

#include <QString>
#include <stdexcept>

namespace controls {

// A failure of a grid row: a text that is none of an enumerated row's values, or a value that does
// not convert to the type asked for. The text is shown to the user as it stands.
class PropertyError final : public std::runtime_error {
public:
    explicit PropertyError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

}  // namespace controls
