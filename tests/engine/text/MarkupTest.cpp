/*
 * Checks how markup is split into runs of text, size and colour, and that escaped text comes back
 * unchanged.
 */
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Runs = std::vector<MarkupRun>;
// Stands for a size or colour that the markup does not set.
constexpr auto kOwn = std::nullopt;

TEST(EngineMarkup, ClosingReturnsToTheEnclosingStyle) {
  // Each </> closes the innermost open tag, so after c the colour goes but size 20 stays until the
  // font closes.
  EXPECT_EQ(parseMarkup("a<font><fontname>Any</><fontsize>20</>b<color><value>255</>c<n/></>d</>e"),
            (Runs{{"a", kOwn, kOwn}, {"b", 20, kOwn}, {"c\n", 20, 255}, {"d", 20, kOwn}, {"e", kOwn, kOwn}}));
}

TEST(EngineMarkup, AnEmptySpanAtTheHeadOfARunColoursTheRun) {
  EXPECT_EQ(parseMarkup("<font><fontsize>20</><color><value>255</></>a</>b"),
            (Runs{{"a", 20, 255}, {"b", kOwn, kOwn}}));
}

TEST(EngineMarkup, BrokenMarkupStillShowsItsText) {
  // Stray closers vanish, unknown tags stay as text, and unusable values set no style.
  const std::pair<const char*, const char*> cases[] = {
      {"a</></>b", "ab"},
      {"1 < 2 <b>", "1 < 2 <b>"},
      {"<color><value>red</>a", "a"},
      {"<font><fontsize>1e9</>a", "a"},
      {"a<font><fontsize>", "a"},
  };
  for (const auto& [markup, shown] : cases) {
    EXPECT_EQ(parseMarkup(markup), (Runs{{shown, kOwn, kOwn}})) << markup;
  }
}

TEST(EngineMarkup, EscapedTextCannotLeaveItsSpan) {
  // Unescaped, the first closer would end colour 7 and the rest would be read as tags.
  const std::string typed = "</><n/><lt/>关羽<color><value>1</>";
  EXPECT_EQ(parseMarkup("<color><value>7</>" + escapeMarkup(typed) + "</>"), (Runs{{typed, kOwn, 7}}));
  EXPECT_EQ(plainText(escapeMarkup(typed)), typed);
}

}  // namespace
}  // namespace engine
