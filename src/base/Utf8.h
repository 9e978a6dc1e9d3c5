#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text by characters. A byte that is no part of a valid sequence counts as one character.
namespace base::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character from a text that is not empty, and gives its code point.
char32_t next(std::string_view& text);
size_t length(std::string_view text);
std::vector<std::string_view> characters(std::string_view text);
// At most the first `count` characters.
std::string_view prefix(std::string_view text, size_t count);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);

}  // namespace base::utf8
