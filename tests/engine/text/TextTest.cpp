/*
 * Checks text layout from line breaking up to finished labels. The line breaking tests need no
 * engine: they give each character a width of one and compare the joined lines. The label tests
 * run on a stage and either read sizes and text or look for a colour's pixels in a snapshot.
 */
#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "engine/render/Bitmap.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/RichLabel.h"
#include "engine/text/ScrollNumberl.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

// Every character is one wide; lines are parted by '|'.
std::string broken(std::string_view text, float width) {
  // Decoding first makes the width count characters and not UTF-8 bytes.
  const std::u32string codes = base::utf8::decode(text);
  std::string lines;
  // Only the first line begins at 0, so every later one gets a bar, even when it is empty.
  for (const auto [begin, end] : breakLines(codes, std::vector<float>(codes.size(), 1), width)) {
    lines += (begin ? "|" : "") + base::utf8::encode(codes.substr(begin, end - begin));
  }
  return lines;
}

TEST(EngineLineBreaking, KeepsPunctuationAndWordsWithTheirText) {
  // A comma may not start a line nor an opening bracket end one, so a character moves down or the
  // bracket goes with its text. A trailing space may hang past the width. Width 0 breaks at
  // newlines alone, and a width below one character still places one per line.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"天下大势分久", 4, "天下大势|分久"}, {"天下大势，分久", 4, "天下大|势，分久"},
      {"天下大「势」", 4, "天下大|「势」"}, {"伤害180%的", 5, "伤害|180%的"},
      {"one two six", 7, "one two |six"},   {"abcdefg", 3, "abc|def|g"},
      {"天\n\n下\n", 0, "天||下|"},         {"天下", 0.5f, "天|下"},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width), lines);
}

TEST(EngineLineBreaking, NoParagraphEndsOnALoneChineseCharacter) {
  // Filling lines greedily would give "天下大势|分"; one more character moves down to keep the last
  // company. Closing punctuation does not count as company, so "害。" also draws 伤 down.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"对敌军造成伤害。", 7, "对敌军造成|伤害。"},
      {"天下大势分", 4, "天下大|势分"},
      {"天下大势分\n久", 4, "天下大|势分|久"},
      {"天下大势，分。", 5, "天下大|势，分。"},
      // Nothing to spare, or no room for two: the stray stays.
      {"天下大", 2, "天下|大"},
      {"天下。大", 2, "天|下。|大"},
      {"abcdefg", 3, "abc|def|g"},
      {"天下大势 a", 4, "天下大势 |a"},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width), lines) << text;
}

struct EngineText : testing::Test {
  // The box, in points, around the pixels of exactly that colour.
  static Rect inkOf(Color color) {
    const Bitmap frame = Director::Instance().snapshot();
    const float scale = Director::Instance().outputScale();
    Rect ink;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        // The exact match leaves out blended edge pixels. Rows count downward in the bitmap and
        // points upward, hence the flip.
        if (frame.at(x, y) == color)
          ink = ink.united({x / scale, (frame.height() - 1 - y) / scale, 1 / scale, 1 / scale});
      }
    }
    return ink;
  }

  support::Stage stage;
};

TEST_F(EngineText, ALabelWrapsGrowsOrShrinksAsItsBoxSays) {
  // Eight characters of 20 make 160 on one line of 24.
  Label label("天下大势分久必合", 20);
  EXPECT_EQ(label.size(), Size(160, 24));

  // A height of 0 lets the box grow: four characters fit in 80, giving two lines.
  label.setBox({80, 0});
  EXPECT_EQ(label.size(), Size(80, 48));
  EXPECT_EQ(Label::measure(label.text(), 20, 80), label.size());

  // With both sides fixed, the text shrinks until its 160 fits in 120.
  label.setBox({120, 24});
  EXPECT_EQ(label.size(), Size(120, 24));
  EXPECT_NEAR(label.getTextSize().width, 120, 0.1);

  label.setBox({});
  label.setMaxWidth(100);
  EXPECT_NEAR(label.size().width, 100, 0.1);
  // The shrinking is worked out anew for each text: two characters need only 40 and return to full
  // size.
  label.setText("天下");
  EXPECT_EQ(label.size(), Size(40, 24));
}

TEST_F(EngineText, ColourReachesNeitherSpansNorTheOutline) {
  // 65280 is 0x00FF00, pure green. Each character is 60 wide from x = 100, so their centres lie at
  // 130 and 190.
  auto* label = stage.scene().add<RichLabel>("国<color><value>65280</>国</>", 60);
  label->setPosition(100, 500);
  label->setColor(colors::kRed);
  label->setOutline(colors::kBlue, 3);

  const Rect own = inkOf(colors::kRed), span = inkOf(colors::kGreen), outline = inkOf(colors::kBlue);
  EXPECT_NEAR(own.center().x, 130, 3);
  EXPECT_NEAR(own.center().y, label->boundingBox().center().y, 3);
  EXPECT_NEAR(span.center().x, 190, 3);
  // An outline of 3 adds 3 above and 3 below.
  EXPECT_NEAR(outline.height, own.height + 6, 1.5);
  EXPECT_EQ(label->shownText(), "国国");
}

TEST_F(EngineText, ABitmapLabelShowsEvenWhatItsFontLacks) {
  auto* label = stage.scene().add<BitmapLabel>("12", "gallery/digits.fnt");
  label->setPosition(screenCenter());
  const float width = label->size().width;
  label->setText("1212");
  EXPECT_FLOAT_EQ(label->size().width, 2 * width);

  label->setText("国");
  label->setColor(colors::kRed);
  EXPECT_FALSE(inkOf(colors::kRed).isEmpty());

  label->setFont("gallery/sparkle.plist");
  EXPECT_TRUE(stage.log().takeError("gallery/sparkle.plist"));
}

TEST_F(EngineText, ANumberRollsToItsValueAndSwitchesToTheUnit) {
  auto* coins = stage.scene().addChild(ScrollNumberl::createScrollLabel(20, colors::kWhite, 9));
  coins->setNumber(1000, "万");
  // The first number stands at once, before any time has passed.
  EXPECT_EQ(coins->text(), "1000");

  coins->setNumber(999'999, "万");
  stage.advance(0.2);
  // In mid-roll the text is still plain digits, strictly between the old and new values.
  EXPECT_GT(std::stoi(coins->text()), 1000);
  EXPECT_LT(std::stoi(coins->text()), 999'999);

  coins->setNumber(12'345'678, "万");
  stage.advance(1);
  // 12,345,678 / 10,000 is 1234.5678, and the fraction is cut off, not rounded up to 1235.
  EXPECT_EQ(coins->text(), "1234万");
}

}  // namespace
}  // namespace engine
