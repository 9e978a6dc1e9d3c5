#include "base/NameKey.h"

namespace {

// Each of these passes for the other in the game's font, and so is no new name.
TEST(NameKey, NamesThatPassForOthersHaveTheirKey) {
  const std::pair<const char*, const char*> lookAlikes[] = {
      {"⻢超", "马超"},  // A radical for the ideograph it is drawn as.
      {"⻓风", "长风"},
      {"⻔神", "门神"},
      {"呂布", "吕布"},  // Traditional and simplified.
      {"ー刀", "一刀"},  // A long-vowel mark for "one".
      {"加カ", "加力"},  // A syllable of the syllabary for "strength".
      {"Тom", "Tom"},    // Cyrillic capital Te.
      {"Tοm", "Tom"},    // Greek small omicron.
      {"tom", "Tom"},
      {"HOSTILE", "hostile"},  // "I" passes for "l" and is the capital of "i".
      {"GМ", "GM"},            // Cyrillic capital Em.
      {"GΜ", "GM"},            // Greek capital Mu.
      {"ɢᴍ", "GM"},            // Small capitals.
      {"ｇｍ", "GM"},
      {"gm", "GM"},
      {"系統", "系统"},
      {"管理員", "管理员"},
      {"⼈⽣", "人生"},  // Kangxi radicals.
      {" 关羽\u3000", "关羽"},
      {"关\u200b羽", "关羽"},
      {"𝐆𝐌", "GM"},      // Mathematical bold.
      {"Ⅰan", "lan"},    // A Roman numeral.
      {"髙手", "高手"},  // Variants of an ideograph drawn a stroke apart.
      {"𠮷利", "吉利"},
      {"戸部", "户部"},
      {"﨑山", "崎山"},
      {"⺩者", "王者"},  // Radicals drawn as the whole ideograph.
      {"⻦巢", "鸟巢"},
      {"明⺝", "明月"},
      {"⻗夜", "雨夜"},
  };
  for (const auto& [typed, original] : lookAlikes)
    EXPECT_EQ(base::nameKey(typed), base::nameKey(original)) << typed << " beside " << original;
}

TEST(NameKey, NamesThatLookApartStayApart) {
  const std::pair<const char*, const char*> apart[] = {
      {"关羽", "张飞"}, {"Tom", "Tim"}, {"が", "か"}, {"马超", "马起"}, {"关 羽", "关羽"}, {"José", "Jose"},
  };
  for (const auto& [one, other] : apart)
    EXPECT_NE(base::nameKey(one), base::nameKey(other)) << one << " beside " << other;
}

// Blanks and invisible characters alone make no name, and leave no key; anything else shows and has one.
TEST(NameKey, ANameShowsAnythingExactlyWhenItHasAKey) {
  const std::pair<const char*, bool> names[] = {
      {"", false},
      {" \u3000 ", false},       // Blanks, narrow and wide.
      {"\u200b\u200d", false},   // A zero-width space and joiner.
      {"\u3164", false},         // The Hangul filler, which shows as blank room.
      {"\ufeff \u00ad", false},  // A byte-order mark and a soft hyphen round a blank.
      {"\u200b关羽 ", true},
      {"ｇ", true},
      {"\u2800", true},  // The braille blank shows as room, but a plain text refuses it.
      {"ᴍ", true},
  };
  for (const auto& [name, shows] : names) {
    EXPECT_EQ(base::showsAnything(name), shows) << name;
    EXPECT_EQ(base::nameKey(name).empty(), !shows) << name;
  }
}

// A name shows every character it has, or it is no name.
TEST(NameKey, APlainTextShowsEveryCharacter) {
  const std::pair<std::string, bool> texts[] = {
      {"关羽", true},
      {"José", true},
      {"Jose\u0301", true},  // The mark composes with its letter.
      {"が", true},
      {"か\u3099", true},
      {"Tom Hu", true},
      {"关\u2800羽", false},  // The braille blank.
      {"关羽\ue000", false},  // Private use.
      {"关羽\U000F0000", false},
      {"关\u0301羽", false},  // A mark on an ideograph.
      {"\u0301关羽", false},  // A mark on nothing.
      {"关 \u0301羽", false},
      {"关\u0378羽", false},  // Not a character yet.
      {"关\u200b羽", false},
      {"\u202e关羽", false},
      {"关羽\u2066", false},
      {std::string("关\0羽", 7), false},
      {"关\n羽", false},
      {"关\u2028羽", false},
      {"关\x85羽", false},
      {"关\xe7\xbd", false},
  };
  for (const auto& [text, isPlain] : texts)
    EXPECT_EQ(base::isPlainText(text), isPlain) << testing::PrintToString(text);
}

}  // namespace
