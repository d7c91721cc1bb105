#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/LayoutDescription.h"

namespace cli {

// A text of a list with its place, "board1.piece[1].drill[2]".
struct PlacedText {
    std::string Text;
    DescriptionPlace Place;
};

// One table of a description with the path of keys that leads to it, read a key at a time. Each
// reader checks the value's type and range and throws base::Error naming the place otherwise;
// a key that is not there gives nothing, so its default stands.
class DescriptionTable final {
public:
    DescriptionTable(const toml::table& table, std::string keyPath, const std::string& file);

    // Refuses every key of the table that is not among these.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    std::optional<bool> Boolean(std::string_view key) const;
    std::optional<std::int64_t> Integer(std::string_view key, std::int64_t low,
                                        std::int64_t high) const;
    // A number from low to high, given with or without a decimal point.
    std::optional<double> Number(std::string_view key, double low, double high) const;
    // A finite number as the 4-byte float nearest to it; values beyond the largest float that
    // still round to it count as it.
    std::optional<float> Float(std::string_view key) const;
    // Text that Windows-1252 holds, of at most maxLength characters, as Windows-1252 bytes.
    std::optional<std::string> AnsiText(std::string_view key, std::size_t maxLength) const;
    // Any text, as UTF-8.
    std::optional<std::string> Text(std::string_view key) const;
    // A list of texts, as UTF-8; empty when the key is not there.
    std::vector<PlacedText> TextList(std::string_view key) const;
    // A table below this one.
    std::optional<DescriptionTable> Table(std::string_view key) const;
    // The tables of an array of tables ([[key]]) below this one, in order.
    std::vector<DescriptionTable> Tables(std::string_view key) const;

    bool Has(std::string_view key) const { return table_.contains(key); }
    DescriptionPlace Place() const { return PlaceOf(table_, keyPath_); }
    DescriptionPlace PlaceOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, const std::string& expected) const;

private:
    DescriptionPlace PlaceOf(const toml::node& node, const std::string& keyPath) const;
    std::string KeyPathOf(std::string_view key) const;

    const toml::table& table_;
    std::string keyPath_;
    const std::string& file_;
};

}  // namespace cli
