/*
 * Computes a macro's arithmetic expression by recursive descent straight over its characters,
 * without building tokens or a tree. Precedence comes from the call order: Sum asks Product for
 * its operands, Product asks Factor, and Factor goes back to Sum inside parentheses. They share
 * one read position that only moves forward. Each expression gets a reader of its own.
 */
#include "gerber/MacroExpression.h"

#include <cmath>
#include <string>

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

// Bounds the recursion, and with it the stack a hostile-length expression could use. Signs count
// as well as parentheses, since each makes Factor call itself one level deeper.
constexpr int kMaxDepth = 32;

// A recursive-descent reader over the expression's characters.
class ExpressionReader {
public:
    ExpressionReader(std::string_view text, const MacroVariables& variables)
        : text_(text), variables_(variables) {}

    // Sum stops at the first character it cannot use, so leftover text as in "1)" has to be caught
    // here. Spaces are not skipped and fail too.
    double Whole() {
        const double value = Sum(0);
        if (position_ != text_.size()) {
            Fail();
        }
        return value;
    }

private:
    [[noreturn]] void Fail() const {
        throw SyntaxError("Ausdruck erwartet statt \"" + std::string(text_) + "\"");
    }
    bool Take(char c) {
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }
    // Works from left to right: "5-2-1" is (5-2)-1 = 2.
    double Sum(int depth) {
        double value = Product(depth);
        for (;;) {
            if (Take('+')) {
                value += Product(depth);
            } else if (Take('-')) {
                value -= Product(depth);
            } else {
                return value;
            }
        }
    }
    double Product(int depth) {
        double value = Factor(depth);
        for (;;) {
            if (Take('x') || Take('X')) {
                value *= Factor(depth);
            } else if (Take('/')) {
                const double divisor = Factor(depth);
                if (divisor == 0) {
                    throw SyntaxError("Division durch null im Makro");
                }
                value /= divisor;
            } else {
                return value;
            }
        }
    }
    // A sign belongs to the factor after it, so "2x-3" is accepted and gives -6.
    double Factor(int depth) {
        if (depth > kMaxDepth) {
            throw SyntaxError("Ausdruck zu tief verschachtelt");
        }
        if (Take('-')) {
            return -Factor(depth + 1);
        }
        if (Take('+')) {
            return Factor(depth + 1);
        }
        if (Take('(')) {
            const double value = Sum(depth + 1);
            if (!Take(')')) {
                Fail();
            }
            return value;
        }
        if (Take('$')) {
            const auto found = variables_.find(ParseCount(Run("0123456789"), "Variable"));
            return found == variables_.end() ? 0.0 : found->second;
        }
        // At a missing operand, as in "1+", the run is empty and ParseDecimal throws.
        return ParseDecimal(Run("0123456789."), "Zahl");
    }
    std::string_view Run(std::string_view allowed) {
        const std::size_t start = position_;
        while (position_ < text_.size() &&
               allowed.find(text_[position_]) != std::string_view::npos) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

    std::string_view text_;
    // Held by reference, so the map must outlive the reader.
    const MacroVariables& variables_;
    std::size_t position_ = 0;
};

}  // namespace

double EvaluateMacroExpression(std::string_view text, const MacroVariables& variables) {
    const double value = ExpressionReader(text, variables).Whole();
    // Checked once at the end, since an overflow on the way normally shows up as an infinity or
    // NaN in the result.
    if (!std::isfinite(value)) {
        throw SyntaxError("Ergebnis des Ausdrucks \"" + std::string(text) + "\" ist zu groß");
    }
    return value;
}

}  // namespace gerber
