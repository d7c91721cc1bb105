#pragma once

#include <string>
#include <vector>

#include "gerber/Aperture.h"
#include "gerber/MacroExpression.h"

namespace gerber {

// An aperture macro (AM) as read: its statements, evaluated only when an AD statement gives the
// values of its variables.
//
// The shapes follow the format owner's document, which holds over what some viewers do: every
// primitive's rotation turns it about the macro's origin, not about its own centre; exposure off
// erases from the shapes of the same macro only.
class ApertureMacro final {
public:
    // The blocks after the name, as the file gives them; checked for form, not evaluated.
    explicit ApertureMacro(std::vector<std::string> statements);

    // The aperture the macro makes with $1, $2, ... = values (in the file's unit).
    Aperture Instantiate(const std::vector<double>& values, double nmPerUnit) const;

private:
    std::vector<std::string> statements_;
};

}  // namespace gerber
