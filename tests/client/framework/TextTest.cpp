/*
 * Checks how templates become text: placeholders filled by position or by name, translated keys,
 * the choice of language, and the number and UTF-8 helpers. The text cases are built as pairs of
 * made and expected strings, which expectAll compares in order. The language test instead writes a
 * configuration row and runs Localization's init() again, because the row has its effect there.
 */
#include "base/Utf8.h"
#include "client/common/NumberHelp.h"
#include "config/player.pb.h"
#include "support/core/CoreTest.h"

namespace {

using namespace client;
using CoreText = support::CoreTest;
using Cases = std::vector<std::pair<std::string, std::string>>;

void expectAll(const Cases& cases) {
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(CoreText, TheFormatterLooksUpAndFillsByPosition) {
  const TextObject ann{{{"name", "Ann"}},
                       {{"getName", [] { return TextValue(); }}, {"toString", [] { return "a player"; }}}};
  // An explicit position leaves the running one alone, so after %{2}s the first %s still takes
  // "cat". A negative one prints nothing and moves it: after %{-2} the next %s takes "b". A
  // missing argument, an empty value and false print as (nil), unless a text after @ stands in.
  expectAll({{formatText("%{2}s sees %s", "cat", "dog"), "dog sees cat"},
             {formatText("%{-2}%s and %s", "a", "b", "c"), "b and c"},
             {formatText("%{1.name}s, %s", ann), "Ann, a player"},
             {formatText("%{1:getName}s %{1:getName@nobody}s", ann), "(nil) nobody"},
             {formatText("Hello %{who}!"), "Hello !"},
             {formatText("%{3}s %s %s %s", 1, false), "(nil) 1 (nil) (nil)"},
             {formatText("100%%{1}s"), "100%{1}s"},
             {formatText("%{2}02d %.1f%%", 2.54, 7), "07 2.5%"},
             {formatText(629, 10, "矿场"), "10级开启【矿场】功能 "},
             {formatText(9999), "9999"}});
}

TEST_F(CoreText, AValueThatDoesNotFitItsConversionPrintsAsText) {
  // The 2.9 is cut to 2 and "12" is read as a number, while 1e300 is too large for %d and keeps
  // its text form.
  expectAll({{formatText("%d %d %d %d", "many", 2.9, "12"), "many 2 12 (nil)"},
             {formatText("%d %x", 1e300, std::nan("")), "1e+300 nan"},
             {formatText("%n %p %*d %999999999d 5%", 1), "%n %p %*d %999999999d 5%"},
             {formatText("%.2s|%-4s|%s", "关云长", "a", "%d"), "关云|a   |%d"},
             {formatText("%{99999999999}s %{-2147483647}%s %s %{"), "s (nil) (nil) %{"}});
}

TEST_F(CoreText, NamedPlaceholdersAreFilledOnce) {
  const text_format::Variable name[] = {{"name", "%{name} 5%d"}};
  const TextValue three[] = {3};
  // A filled-in value is not scanned again, so the placeholder inside the variable's own value
  // stays as it is.
  expectAll({{_tr(504, {{"count", 12}}), "收获了12点计略点"},
             {_tr(504), "收获了nil点计略点"},
             {text_format::named("%{name} %%{name} 30%的", name, {}), "%{name} 5%d %{name} 30%的"},
             {text_format::named("%d%% %{name}", name, three), "3% %{name} 5%d"},
             {_tr("District_1"), "一飞冲天"},
             {_tr("no_%{such}_key"), "no_ {such}_key"}});
  EXPECT_TRUE(log.takeError("Can not found word for key:no_%{such}_key"));
}

TEST_F(CoreText, AConfigurationValueChoosesTheLanguage) {
  putRow<cfg::CharacterInitDataConfig>("id: 24 data: 2");
  Localization::Instance().init();
  EXPECT_EQ(formatText(Strings::TimeOnlyHoursFormat, 3), "3小時");

  putRow<cfg::CharacterInitDataConfig>("id: 24 data: 3");
  EXPECT_THROW(Localization::Instance().init(), base::FileError);
}

TEST_F(CoreText, NumbersAndCharacters) {
  // The last string ends in the first two bytes of a three-byte character; decoding gives one
  // replacement character for each of them.
  expectAll({{NumberHelp::autoCountString(9999), "9999"},
             {NumberHelp::autoCountString(25000, 1), "2.5万"},
             {NumberHelp::autoCountString(30000, 1), "3万"},
             {NumberHelp::formatNumberThousands(-123456), "-123,456"},
             {std::string(base::utf8::prefix("é关𠮷a", 3)), "é关𠮷"},
             {base::utf8::encode(base::utf8::decode("aé关𠮷\xe5\x85")), "aé关𠮷��"}});
}

}  // namespace
