#include "base/Utf8Shown.h"

namespace {

using base::utf8::LineBreaks;
using base::utf8::shown;

// A body keeps what a reader sees and loses what would reorder, hide or break up what follows.
TEST(Utf8Shown, ABodyShowsAsTyped) {
  const struct {
    std::string typed;
    std::string line;    // In a chat line.
    std::string letter;  // In a letter.
  } bodies[] = {
      {"有人一起打世界首领吗？", "有人一起打世界首领吗？", "有人一起打世界首领吗？"},
      {"主公：\n天下大势", "主公：天下大势", "主公：\n天下大势"},
      {"line\r\nbreak", "linebreak", "line\nbreak"},
      {std::string("a\0b", 3), "ab", "ab"},
      {"a\tb\x7f\u0085c\u009b", "abc", "abc"},
      {"pay \u202e0001\u202c now", "pay 0001 now", "pay 0001 now"},  // Override and its end.
      {"\u2067abc\u2069\u200e\u200f\u061c", "abc", "abc"},           // Isolate and direction marks.
      {"关\u200b\u200c\u200d\u2060\ufeff羽", "关羽", "关羽"},
      {"关\u3164\u115f\ufe0f\u00ad羽", "关羽", "关羽"},  // Fillers, a variation selector, a soft hyphen.
      {"关\u2028\u2029羽", "关羽", "关羽"},
      {"关\ue000\U000F0000羽", "关羽", "关羽"},
      {"\U000E0041\U000E007F", "", ""},  // Tags.
      {"关\u2800羽 José é\u0301", "关\u2800羽 José é\u0301", "关\u2800羽 José é\u0301"},
      {"关\xff羽\xe7\xbd", "关\ufffd羽\ufffd\ufffd", "关\ufffd羽\ufffd\ufffd"},  // Each stray byte.
      {"\u200b\n\u200b", "", "\n"},
      // What honest players type stays: Chinese punctuation, the ideographic space, the emoji themselves.
      {"主公，“天下”《三国》……　再会。", "主公，“天下”《三国》……　再会。", "主公，“天下”《三国》……　再会。"},
      // Their selectors and joiners the game's font would draw as blank room, a character wide.
      {"❤\ufe0f👍🏻👨\u200d👩", "❤👍🏻👨👩", "❤👍🏻👨👩"},
  };
  for (const auto& [typed, line, letter] : bodies) {
    EXPECT_EQ(shown(typed, LineBreaks::Dropped), line) << testing::PrintToString(typed);
    EXPECT_EQ(shown(typed, LineBreaks::Kept), letter) << testing::PrintToString(typed);
  }
}

}  // namespace
