/*
 * Types into an edit box through the stage's keyboard and checks its text, what it shows and the
 * signals it raises. The fixture's constructor taps the box, so a test starts with the box in
 * focus and "began " already recorded. Later steps build on the text and caret that earlier ones
 * left.
 */
#include "engine/widget/EditBox.h"

#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

struct EngineEditBox : testing::Test {
  EngineEditBox() {
    box->setPosition(200, 200);
    box->began.connect(box, [this] { events += "began "; });
    box->changed.connect(box, [this] { events += "changed "; });
    box->ended.connect(box, [this] { events += "ended "; });
    box->returned.connect(box, [this] { events += "return "; });
    stage.tap(*box);
  }

  std::string events;
  support::Stage stage;
  EditBox* box = stage.scene().add<EditBox>(Size(200, 100));
};

TEST_F(EngineEditBox, EditsByCharactersAtTheCaret) {
  stage.type("常山龙");
  stage.pressKey(Key::Left);
  stage.type("赵子");
  stage.pressKey(Key::Home);
  // At the start Backspace has nothing to remove; Delete then takes the first of "常山赵子龙".
  stage.pressKey(Key::Backspace);
  stage.pressKey(Key::Delete);
  EXPECT_EQ(box->text(), "山赵子龙");

  // Text starts at 110, 10 inside the box's left edge, and a character is 22 wide, so the tap sets
  // the caret after the second one.
  stage.tapAt({110 + 2 * 22, 200});
  stage.pressKey(Key::Backspace);
  EXPECT_EQ(box->text(), "山子龙");

  stage.pressKey(Key::SelectAll);
  stage.type("云");
  EXPECT_EQ(box->text(), "云");
}

TEST_F(EngineEditBox, PastedTextIsFilteredAndCutToTheLimit) {
  box->setMaxLength(4);
  stage.type("关\r\n羽\t字云长");
  // Line breaks and tabs go before the limit is counted; otherwise only "关羽" would fit into four.
  EXPECT_EQ(box->text(), "关羽字云");

  box->setText("");
  box->setNumeric(true);
  stage.type("-1a2.56");
  // The sign and the letter are dropped, leaving "12.56", which the limit of 4 still cuts.
  EXPECT_EQ(box->text(), "12.5");
}

TEST_F(EngineEditBox, ACompositionShowsButIsNotYetText) {
  box->setMaxLength(2);
  stage.type("赵");
  Keyboard::Instance().compose("yun");
  // While a composition is open, Backspace must not reach the text already committed.
  stage.pressKey(Key::Backspace);
  EXPECT_TRUE(stage.showsText("赵yun"));
  EXPECT_EQ(box->text(), "赵");

  stage.type("云");
  EXPECT_EQ(stage.texts(), std::vector<std::string>{"赵云"});
  // Only the two committed texts count as changes; composing raises none.
  EXPECT_EQ(events, "began changed changed ");
}

TEST_F(EngineEditBox, ItReturnsBeforeTheButtonBesideItActs) {
  auto* confirm = stage.scene().add<Button>("#btn_red.png");
  confirm->setPosition(400, 600);
  confirm->tapped.connect(confirm, [this] { events += "confirm"; });
  stage.tap(*confirm);
  EXPECT_EQ(events, "began ended return confirm");
}

TEST_F(EngineEditBox, TheBackKeyEndsTheEditingBeforeItLeavesTheScreen) {
  listenToBackKey(stage.scene(), [this] { events += "back"; });
  stage.back();
  EXPECT_EQ(events, "began ended return ");
  stage.back();
  EXPECT_EQ(events, "began ended return back");
}

TEST_F(EngineEditBox, ARemovedBoxGivesUpTheKeyboardQuietly) {
  box->removeFromParent();
  EXPECT_EQ(Keyboard::Instance().focus(), nullptr);
  // Removal raises neither ended nor returned.
  EXPECT_EQ(events, "began ");
}

TEST_F(EngineEditBox, TheEndOfALongTextStaysInView) {
  stage.type(std::string(200, 'm'));
  const auto* label = static_cast<Label*>(support::sight::shownNodes([](const Node& node) {
                                            return !support::sight::textOf(node).empty();
                                          }).front());
  // The box spans 100 to 300, less the margin of 10.
  EXPECT_NEAR(label->worldBounds().maxX(), 290, 3);

  box->setMultiline(true);
  EXPECT_NEAR(label->worldBounds().x, 110, 1);
  // The last line rests on the box's lower edge, 200 - 50.
  EXPECT_NEAR(label->worldBounds().y, 150, 1);
}

}  // namespace
}  // namespace engine
