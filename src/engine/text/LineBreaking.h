#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The characters [begin, end) of one line, without the newline that ends it.
struct LineRange {
  size_t begin = 0;
  size_t end = 0;
};

// Breaks text, whose characters are `advances` wide, into lines of at most `width` (0: at newlines
// only). Chinese breaks anywhere except before closing and after opening punctuation; words and
// numbers stay whole unless they are wider than a line. Blanks hang over the end of their line. A
// paragraph does not end on a line of one Chinese character when the line above can give it another.
std::vector<LineRange> breakLines(std::u32string_view text, std::span<const float> advances, float width);

}  // namespace engine
