/*
 * Checks the texts of the social screens: coloured segments in braces, ages in words, and the
 * daily claim that returns after midnight. The colour functions need no fixture, while the others
 * depend on its simulated clock and device zone.
 */
#include "client/common/ColourText.h"
#include "client/common/DailyClaim.h"
#include "client/common/TimeAgo.h"
#include "support/core/CoreTest.h"

namespace client {
namespace {

using Segments = std::vector<ColourSegment>;
using CoreSocialText = support::CoreTest;

TEST(CoreColourText, SplitsAtBracesAndReadsTheirColour) {
  // Colours are decimal or hexadecimal, and a third part is ignored. Braces without a comma keep
  // the default colour 7, an unclosed brace stays as text, and a colour that is no number becomes
  // 0.
  const std::pair<const char*, Segments> cases[] = {
      {"得{120,16711680}点", {{"得", 7}, {"120", 0xff0000}, {"点", 7}}},
      {"{a, 0xef2416,ignored}", {{"a", 0xef2416}}},
      {"a{no comma}b", {{"a", 7}, {"b", 7}}},
      {"a}b{c,1", {{"a}b{c,1", 7}}},
      {"{a,red}", {{"a", 0}}},
  };
  for (const auto& [text, segments] : cases) EXPECT_EQ(parseColourText(text, 7), segments) << text;
}

TEST(CoreColourText, EscapedTextComesBackAsItWasInsideBracesAndOutside) {
  for (const std::string name : {"{x,255}", "a,b}", "{", "\x1b", "\x1bo"}) {
    const auto safe = escapeColourText(name);
    EXPECT_EQ(parseColourText(safe + "{" + safe + ",9}", 7), (Segments{{name, 7}, {name, 9}}));
  }
}

TEST_F(CoreSocialText, AgesRoundAsThePlayerSeesThem) {
  // 263520 s are 3.05 days, the last second that still reads as 3 days. Ages stop growing at 7
  // days.
  const std::pair<int, const char*> cases[] = {
      {-1, ""},        {59, "刚刚"},     {60, "1分钟前"},   {3599, "59分钟前"}, {86399, "23小时前"},
      {86400, "昨天"}, {172800, "前天"}, {263520, "3天前"}, {263521, "4天前"},  {9999999, "7天前"},
  };
  for (const auto& [age, text] : cases) EXPECT_EQ(timeAgoText(kStartTime - age), text) << age;

  Clock::Instance().setDeviationTime(kStartTime + 1000);
  // Five seconds already read as one minute here, where timeAgoText would say "just now". A logout
  // in the future gives no text.
  EXPECT_EQ(lastLogoutText(kStartTime + 995), "上次在线：1分钟前");
  EXPECT_EQ(lastLogoutText(kStartTime + 1001), "");
}

TEST_F(CoreSocialText, ADailyClaimReturnsASecondAfterTheDevicesMidnight) {
  deviceTime.setZoneShift(0);  // The start is 04:00 here, and noon for the server.
  const int64_t midnight = kStartTime + 20 * base::kHour;
  deviceTime.set(midnight);
  // Midnight itself still belongs to the old day, even for a claim made one second before it.
  EXPECT_FALSE(isPastMidnightSince(kStartTime));
  EXPECT_FALSE(isPastMidnightSince(midnight - 1));
  EXPECT_TRUE(isPastMidnightSince(0));
  deviceTime.set(midnight + 1);
  EXPECT_TRUE(isPastMidnightSince(midnight - 1));
}

}  // namespace
}  // namespace client
