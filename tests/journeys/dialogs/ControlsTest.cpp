/*
 * Exercises the framework's controls: progress bars that run through several laps, rich text and
 * its markup, and text fields that wrap what is typed. The bar tests advance the game's clock and
 * count callbacks, while the text tests mostly compare strings with widths worked out from the
 * font size. At size 24 a full-width character takes 24 and a Latin letter 12, so a row of 100
 * holds four of the one or eight of the other. The last test also puts the controls on one board
 * for a picture.
 */
#include "FrameworkJourney.h"
#include "client/view/component/controls/EditBoxExt2.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/controls/RichMarkup.h"
#include "client/view/component/controls/RichText.h"
#include "engine/draw/NineSlice.h"
#include "engine/text/Markup.h"
#include "engine/widget/EditBox.h"

namespace {

using namespace client;
using namespace engine;

std::shared_ptr<ProgressBarView> makeBar() {
  return make<ProgressBarView>("#bar_track.png", "#bar_gold.png", "#bar_green.png");
}

TEST_F(FrameworkJourney, AProgressBarCountsEveryLapAndEndsOnItsTarget) {
  struct Case {
    double from, to;
    int laps;
    double end, seconds;
  };
  // Every 100 passed is a lap, but a target that is an exact multiple ends full: 0 to 200 makes
  // one lap and ends on 100, while 0 to 601 makes six and ends on 1. Longer ways run faster: 9
  // points take 0.18 s, 210 take 1.05 s and 601 take 1.8 s. Running down makes no laps.
  for (const Case& run : {Case{0, 100, 0, 100, 0.5},
                          {0, 200, 1, 100, 1},
                          {40, 250, 2, 50, 1.05},
                          {0, 100.5, 1, 0.5, 0.5},
                          {0, 601, 6, 1, 1.8},
                          {80, 0, 0, 0, 0.4},
                          {10, 19, 0, 19, 0.18},
                          {100, 51, 0, 51, 0.49}}) {
    SCOPED_TRACE(testing::Message() << run.from << " to " << run.to);
    ProgressBarView& bar = open(makeBar());
    int laps = 0;
    bool isDone = false;
    bar.setFullPercentCallback({this, [&] { ++laps; }});
    bar.startProgressing({this, [&] { isDone = true; }}, run.from, run.to, 2);
    // The end must fall within 0.08 s either side of the stated time.
    game.advance(run.seconds - 0.08);
    EXPECT_FALSE(isDone);
    game.advance(0.16);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(laps, run.laps);
    EXPECT_EQ(bar.getPercent(2), run.end);
  }
}

TEST_F(FrameworkJourney, AProgressBarThatStopsOrHasNowhereToGoNeverReportsItsEnd) {
  ProgressBarView& bar = open(makeBar());
  const ProgressBarView::Action fail{this, [] { ADD_FAILURE(); }};
  // With no distance to cover, the end callback is not called at all, so a caller must not wait
  // for it.
  bar.startProgressing(fail, 40, 40);
  game.advance(1);
  // Stops the bar from inside its own lap callback, at the first of three laps. It then rests
  // below full and its end callback stays silent.
  bar.setFullPercentCallback({this, [&] { bar.stopProgressBar(); }});
  bar.startProgressing(fail, 0, 300);
  game.advance(2);
  EXPECT_LT(bar.getPercent(), 100);
}

TEST_F(FrameworkJourney, RichTextBreaksBetweenWholeCharacters) {
  const auto lines = [](std::string_view text, Size area) {
    return make<RichText>(text, area, 24)->drawnText();
  };
  // A height of 0 sets no limit. The coloured run is split across rows like plain text.
  EXPECT_EQ(lines("一二{三四五,16711680}六\n七", {100, 0}), "一二三四\n五六\n七");
  EXPECT_EQ(lines("é😀é😀é", {100, 200}), "é😀é😀\né");
  // Braces without a comma vanish with their content, while a brace that is never closed is kept
  // as text.
  EXPECT_EQ(lines("{无色}甲{乙", {100, 0}), "甲{乙");
  // Rows beyond the height are dropped, and the log tells of it without an error.
  EXPECT_EQ(lines("一二三四五六七八九十", {50, 30}), "一二\n三四\n");
  EXPECT_TRUE(game.log().contains("=== out of height..."));
}

TEST_F(FrameworkJourney, MarkupWrapsEachValueInARunOfItsOwn) {
  using RichMarkup::Run;
  const RichMarkup::Style style{.fontsize = 20};
  const std::string opening = "<font><fontname>Helvetica</><fontsize>20</>";
  // Each value closes the font of the surrounding text, stands in a font of its own and opens the
  // text's font again. The result therefore ends with an open font, which the caller has to close.
  EXPECT_EQ(getRichTextCfgString("need %s", style, {Run{"5", 16711680}}),
            opening + "need </>" + opening + "<color><value>16711680</>5</></>" + opening);
  // A plain string argument goes in as markup, whereas a Run's value is shown literally, as the
  // next check proves.
  EXPECT_EQ(getRichTextCfgString("%s%s", style, {Run{"5"}, "<n/>"}),
            opening + "</>" + opening + "5</>" + opening + "</><n/>" + opening);
  EXPECT_EQ(plainText(getRichTextCfgString("%s", style, {Run{.value = "<n/>", .format = "[%s]"}}) + "</>"),
            "[<n/>]");
}

TEST_F(FrameworkJourney, TextFieldsShowALongTextOnSeveralLines) {
  // Line breaks already in the text are removed before it is wrapped anew.
  EXPECT_EQ(EditBoxExt::wrap("abcd\nefghi", 24, {100, 200}), "abcdefgh\ni");
  EXPECT_EQ(EditBoxExt::wrap("一二三😀😀", 24, {100, 200}), "一二三😀\n😀");
  // A height of 40 has room for one row, and the rest of the text is lost.
  EXPECT_EQ(EditBoxExt::wrap("一二三四五", 24, {100, 40}), "一二三四\n");

  auto& board = open(make<NineSlice>("#panel_framed.png", Size(600, 700)));
  board.setPosition(screenCenter());
  // Takes the conversion as a parameter so that both kinds of field are built alike. The name
  // given to the picture is the one game.fill finds the field by.
  const auto addField = [&](auto convert, const char* name, float y) {
    Node* picture = board.add<NineSlice>("#pop_number_field.png", Size(500, 110));
    picture->setAnchor({0, 0});
    picture->setPosition(50, y);
    picture->setName(name);
    const auto box = convert(picture, 24, Color::hex(0x451401), Size(460, 110));
    box->setTouchPriority(-200);
    return box;
  };
  const auto wrapping = addField(EditBoxExt::converImgToEditBox, "wrapping", 180);
  const auto phone = addField(EditBoxExt2::converImgToEditBox, "phone", 50);
  const std::string letter = "臣本布衣，躬耕于南阳，苟全性命于乱世，不求闻达于诸侯。";

  game.fill("wrapping", letter);
  // This field stores the line breaks it adds, so its text has to pass through getOrgText before
  // use.
  EXPECT_NE(wrapping->text(), letter);
  EXPECT_EQ(EditBoxExt::getOrgText(wrapping->text()), letter);
  game.fill("phone", letter);
  // The second kind keeps its text unchanged and hides itself once filled, yet a tap on its place
  // must start editing again.
  EXPECT_FALSE(phone->isVisible());
  EXPECT_EQ(phone->text(), letter);
  game.tapAt(phone->worldBounds().center());
  EXPECT_TRUE(phone->isEditing());
  game.pressKey(Key::Enter);

  board
      .add<RichText>(
          "活动期间，每累计消耗{120,11736335}元宝即可领取{五星武将,1863732}一名。WWW Wide "
          "2024\n奖励通过邮件发放。",
          Size(500, 0), 24, 0x451401)
      ->setPosition(50, 480);
  ProgressBarView& bar = *board.addChild(makeBar());
  bar.setPosition(300, 390);
  bar.setLabelEnabled(true);
  // Two different fills, so that both bars can be told apart in the picture.
  bar.setPercent(80);
  bar.setPercent(45, 2);
  game.picture("framework/controls");
}

}  // namespace
