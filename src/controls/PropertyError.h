#pragma once

#include <QString>
#include <stdexcept>

// A failure of a grid row: a text that is none of an enumerated row's values, or a value that does
// not convert to the type asked for. The text is shown to the user as it stands.
class TPropertyError final : public std::runtime_error {
public:
    explicit TPropertyError(const QString& text) : std::runtime_error(text.toStdString()) {}
};
