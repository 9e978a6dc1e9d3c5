#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U" !%),.:;?]}·’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛￥";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr float kRoundingSlack = 0.01f;

bool isIn(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

bool canBreakBetween(char32_t before, char32_t after) {
  if (isIn(kNeverFirst, after) || isIn(kNeverLast, before)) return false;
  return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

size_t endOfLine(std::u32string_view text, std::span<const float> advances, size_t begin, float width) {
  size_t lastBreak = begin;
  float used = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    if (text[i] == U'\n') return i;
    used += advances[i];
    if (i == begin) continue;
    if (canBreakBetween(text[i - 1], text[i])) lastBreak = i;
    const bool overflows = width > 0 && used > width + kRoundingSlack && text[i] != U' ';
    if (overflows) return lastBreak > begin ? lastBreak : i;
  }
  return text.size();
}

}  // namespace

std::vector<LineRange> breakLines(std::u32string_view text, std::span<const float> advances, float width) {
  std::vector<LineRange> lines;
  for (size_t begin = 0;;) {
    const size_t end = endOfLine(text, advances, begin, width);
    lines.push_back({begin, end});
    if (end == text.size()) return lines;
    begin = text[end] == U'\n' ? end + 1 : end;
  }
}

}  // namespace engine
