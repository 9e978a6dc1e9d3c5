/*
 * Splits text into line ranges by adding up character widths and remembering the last place where
 * a break is allowed. One pass finds the end of each line in turn, and the last line of a wrapped
 * paragraph may then take a character from the line above. The ranges index the given text, so the
 * widths must match it one to one.
 */
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

// The blank is in this set, so a break falls after it and never before it.
constexpr std::u32string_view kNeverFirst = U" !%),.:;?]}·’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛￥";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr float kRoundingSlack = 0.01f;

bool isIn(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

bool canBreakBetween(char32_t before, char32_t after) {
  if (isIn(kNeverFirst, after) || isIn(kNeverLast, before)) return false;
  return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

bool isIdeographic(char32_t character) {
  return character >= kFirstIdeographic && !isIn(kNeverFirst, character);
}

// With every advance 10 and a width of 25, "ab cd" reaches 30 at the blank, which may hang over,
// and 40 at "c". The line ends at index 3, just after the blank.
size_t endOfLine(std::u32string_view text, std::span<const float> advances, size_t begin, float width) {
  size_t lastBreak = begin;
  float used = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    if (text[i] == U'\n') return i;
    used += advances[i];
    // The first character is taken whatever its width, so every line advances and breakLines comes
    // to an end.
    if (i == begin) continue;
    if (canBreakBetween(text[i - 1], text[i])) lastBreak = i;
    const bool overflows = width > 0 && used > width + kRoundingSlack && text[i] != U' ';
    // A word wider than the line has no break to go back to and is cut where it overflows.
    if (overflows) return lastBreak > begin ? lastBreak : i;
  }
  return text.size();
}

// A paragraph's last line that holds a single Chinese character, with or without its stop, reads as a
// stray: the line above hands it one more character when it can spare one and the two still fit.
void keepCompanyWithTheLast(std::u32string_view text, std::span<const float> advances, float width,
                            LineRange& above, LineRange& last) {
  size_t characters = 0;
  for (size_t i = last.begin; i < last.end; ++i) {
    if (isIn(kNeverFirst, text[i])) continue;
    if (++characters > 1 || !isIdeographic(text[i])) return;
  }
  if (characters != 1) return;
  // Starts with the last character of the line above and leaves that line at least two. From [0,
  // 5) and [5, 6) the first try gives [0, 4) and [4, 6).
  for (size_t split = last.begin - 1; split >= above.begin + 2; --split) {
    if (!canBreakBetween(text[split - 1], text[split])) continue;
    float used = 0;
    for (size_t i = split; i < last.end; ++i) used += advances[i];
    // An earlier split would only make the last line wider, so the search ends.
    if (used > width + kRoundingSlack) return;
    above.end = last.begin = split;
    return;
  }
}

}  // namespace

std::vector<LineRange> breakLines(std::u32string_view text, std::span<const float> advances, float width) {
  std::vector<LineRange> lines;
  for (size_t begin = 0;;) {
    const size_t end = endOfLine(text, advances, begin, width);
    // A wrapped line begins exactly where the previous one ended; after a newline there is a gap
    // of one.
    const bool wrapped = !lines.empty() && lines.back().end == begin;
    lines.push_back({begin, end});
    const bool endsParagraph = end == text.size() || text[end] == U'\n';
    if (wrapped && endsParagraph)
      keepCompanyWithTheLast(text, advances, width, lines[lines.size() - 2], lines.back());
    // Tested after the push, so an empty text gives one empty line, and a text that ends in a
    // newline gets an empty line at its end.
    if (end == text.size()) return lines;
    begin = text[end] == U'\n' ? end + 1 : end;
  }
}

}  // namespace engine
