#pragma once

#include <string>
#include <string_view>

namespace base {

// Decodes UTF-8 into code points. Every malformed, overlong or truncated sequence and every
// encoded surrogate becomes one U+FFFD, so no input is refused and none is read past its end.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace base
