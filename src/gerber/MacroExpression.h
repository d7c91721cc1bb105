#pragma once

#include <map>
#include <string_view>

namespace gerber {

// The values of an aperture macro's variables $1, $2, ...; one not given counts as 0.
using MacroVariables = std::map<int, double>;

// Evaluates one arithmetic expression of a macro body: numbers, $n, + - x / and parentheses,
// with the usual precedence. Throws SyntaxError for a malformed expression, a division by zero,
// a result that is not finite, and parentheses nested more than 32 deep.
double EvaluateMacroExpression(std::string_view text, const MacroVariables& variables);

}  // namespace gerber
