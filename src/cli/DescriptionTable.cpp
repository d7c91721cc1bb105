/*
 * Gives checked access to one TOML table and turns faults into errors that name file, line, column
 * and key path. The typed readers share one course: look the key up, return nothing or an empty
 * list if it is absent, and check type and limits before taking the value out. Fail builds the
 * message from PlaceOf, which in turn uses KeyPathOf. Table and Tables hand out children with
 * longer key paths that refer to the same parsed tree and file name, so both must outlive every
 * wrapper.
 */
#include "cli/DescriptionTable.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "base/Error.h"
#include "base/Utf8.h"
#include "model/Ansi.h"

namespace cli {

namespace {

// A float or an integer node as a double; nothing for any other kind of value.
std::optional<double> NumericValue(const toml::node& node) {
    if (node.is_floating_point()) {
        return node.as_floating_point()->get();
    }
    if (node.is_integer()) {
        return static_cast<double>(node.as_integer()->get());
    }
    return std::nullopt;
}

std::string Range(std::int64_t low, std::int64_t high) {
    return "from " + std::to_string(low) + " to " + std::to_string(high);
}

// to_chars writes no terminating zero, so the end comes from result.ptr. The shortest form may
// have an exponent: 25 gives "25", but 1000000 gives "1e+06". The 32 characters suffice for any
// double.
std::string Shortest(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Listed(std::initializer_list<std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

}  // namespace

// The table and the file name are kept as references and only the key path is owned, so neither
// argument may be a temporary.
DescriptionTable::DescriptionTable(const toml::table& table, std::string keyPath,
                                   const std::string& file)
    : table_(table), keyPath_(std::move(keyPath)), file_(file) {}

// The root has an empty path, so its keys stand alone, as in "title"; below it a dot is put
// between, as in "board1.piece[2]" and "dpi" giving "board1.piece[2].dpi".
std::string DescriptionTable::KeyPathOf(std::string_view key) const {
    return keyPath_.empty() ? std::string(key) : keyPath_ + "." + std::string(key);
}

DescriptionPlace DescriptionTable::PlaceOf(const toml::node& node,
                                           const std::string& keyPath) const {
    const toml::source_position begin = node.source().begin;
    return {file_, static_cast<int>(begin.line), static_cast<int>(begin.column), keyPath};
}

DescriptionPlace DescriptionTable::PlaceOf(std::string_view key) const {
    const toml::node* node = table_.get(key);
    // A missing key is placed at its table, where it would have to be added.
    return PlaceOf(node ? *node : static_cast<const toml::node&>(table_), KeyPathOf(key));
}

// Works for absent keys too, which lets callers report a required key that is not there. A dpi of
// 10 would read "board.toml:12:9: board1.piece[2].dpi: expected a number from 25 to 9600".
void DescriptionTable::Fail(std::string_view key, const std::string& expected) const {
    throw base::Error(PlaceOf(key).Text() + ": expected " + expected);
}

// Stops at the first unknown key in the table's own iteration order, which is sorted by key and
// need not be the order in the file.
void DescriptionTable::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, node] : table_) {
        bool listed = false;
        for (const std::string_view name : known) {
            listed = listed || key.str() == name;
        }
        if (!listed) {
            // The key's own place, not its value's: that is where the misspelling is.
            const toml::source_position begin = key.source().begin;
            const DescriptionPlace place{file_, static_cast<int>(begin.line),
                                         static_cast<int>(begin.column), KeyPathOf(key.str())};
            throw base::Error(place.Text() + ": unknown key; expected one of " + Listed(known));
        }
    }
}

std::optional<bool> DescriptionTable::Boolean(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return std::nullopt;
    }
    if (!node->is_boolean()) {
        Fail(key, "true or false");
    }
    return node->as_boolean()->get();
}

std::optional<std::int64_t> DescriptionTable::Integer(std::string_view key, std::int64_t low,
                                                      std::int64_t high) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return std::nullopt;
    }
    // The type test must come first, because as_integer gives null for other nodes. A value such
    // as 3.0 is a float in TOML and is refused even though it is whole; both bounds are included.
    if (!node->is_integer() || node->as_integer()->get() < low ||
        node->as_integer()->get() > high) {
        Fail(key, "a whole number " + Range(low, high));
    }
    return node->as_integer()->get();
}

std::optional<double> DescriptionTable::Number(std::string_view key, double low,
                                               double high) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return std::nullopt;
    }
    // Integers are widened to double, so 600 and 600.0 are equally good here.
    const std::optional<double> value = NumericValue(*node);
    // NaN fails both comparisons.
    if (!value || !(*value >= low && *value <= high)) {
        Fail(key, "a number from " + Shortest(low) + " to " + Shortest(high));
    }
    return value;
}

std::optional<float> DescriptionTable::Float(std::string_view key) const {
    // Half a unit in the last place above the largest float: everything below rounds to it.
    const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    const toml::node* node = table_.get(key);
    if (!node) {
        return std::nullopt;
    }
    const std::optional<double> value = NumericValue(*node);
    // TOML has literals for inf and nan, and both fail this comparison. It is strict because a
    // value exactly at the limit is a tie that rounds up to infinity, not down to the largest
    // float.
    if (!value || !(std::fabs(*value) < limit)) {
        Fail(key, "a finite number");
    }
    return static_cast<float>(*value);
}

std::optional<std::string> DescriptionTable::Text(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return std::nullopt;
    }
    if (!node->is_string()) {
        Fail(key, "text in quotes");
    }
    return node->as_string()->get();
}

// Absent and empty lists give the same result, so a caller that must tell them apart has to ask
// Has.
std::vector<PlacedText> DescriptionTable::TextList(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return {};
    }
    if (!node->is_array()) {
        Fail(key, "a list of texts in quotes, [\"a\", \"b\"]");
    }
    std::vector<PlacedText> texts;
    const toml::array& array = *node->as_array();
    for (std::size_t i = 0; i < array.size(); ++i) {
        // Positions count from 1 in messages, so array[1] of drill is called drill[2].
        const DescriptionPlace place =
            PlaceOf(array[i], KeyPathOf(key) + "[" + std::to_string(i + 1) + "]");
        // Thrown directly and not through Fail, which would point at the whole list instead of the
        // faulty element.
        if (!array[i].is_string()) {
            throw base::Error(place.Text() + ": expected text in quotes");
        }
        texts.push_back({array[i].as_string()->get(), place});
    }
    return texts;
}

std::optional<std::string> DescriptionTable::AnsiText(std::string_view key,
                                                      std::size_t maxLength) const {
    const std::optional<std::string> text = Text(key);
    if (!text) {
        return std::nullopt;
    }
    // Characters are counted as code points, not UTF-8 bytes: "Maß" takes four bytes but counts as
    // three. Each Windows-1252 character is one byte, so maxLength also bounds the length of the
    // result.
    const std::u32string codePoints = base::DecodeUtf8(*text);
    for (const char32_t c : codePoints) {
        if (!model::AnsiHolds(c)) {
            Fail(key, "characters that a layout file holds (Windows-1252)");
        }
    }
    if (codePoints.size() > maxLength) {
        Fail(key, "at most " + std::to_string(maxLength) + " characters");
    }
    return model::Utf8ToAnsi(*text);
}

std::optional<DescriptionTable> DescriptionTable::Table(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return std::nullopt;
    }
    if (!node->is_table()) {
        Fail(key, "a table");
    }
    // The child refers into the parsed tree, not to this wrapper, so it stays valid after the
    // wrapper is gone as long as the tree and the file name exist.
    return DescriptionTable(*node->as_table(), KeyPathOf(key), file_);
}

std::vector<DescriptionTable> DescriptionTable::Tables(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node) {
        return {};
    }
    // This check covers every element, so as_table below cannot be null. It looks at the content
    // and not the notation, so an inline array of tables is accepted as well.
    if (!node->is_array_of_tables()) {
        Fail(key, "tables, each begun by [[" + KeyPathOf(key) + "]]");
    }
    std::vector<DescriptionTable> tables;
    const toml::array& array = *node->as_array();
    for (std::size_t i = 0; i < array.size(); ++i) {
        tables.emplace_back(*array[i].as_table(),
                            KeyPathOf(key) + "[" + std::to_string(i + 1) + "]", file_);
    }
    return tables;
}

}  // namespace cli
