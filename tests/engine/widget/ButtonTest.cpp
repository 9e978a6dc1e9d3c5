/*
 * Drives a button and a row layout through a simulated stage. The fixture puts the button in a
 * menu and its handlers append words to one string, so a test checks which signals fired and in
 * what order. Feedback that raises no signal is read from a snapshot's pixels. The row test needs
 * no fixture and checks positions after a frame.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Label.h"
#include "engine/widget/Menu.h"
#include "engine/widget/Stack.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

struct EngineButton : testing::Test {
  EngineButton() {
    button->setPosition(kSpot);
    button->touchedDown.connect(button, [this] { events += "down "; });
    button->released.connect(button, [this] { events += "up "; });
    button->tapped.connect(button, [this] { events += "tap "; });
  }
  // The scene's y grows upwards and the bitmap's rows count from the top, so y is flipped.
  Color shade() const { return Director::Instance().snapshot().at(kSpot.x, screenSize().height - kSpot.y); }

  static constexpr Vec2 kSpot{200, 200};
  // Declared before the stage and so destroyed after it: handlers on the stage's nodes write here.
  std::string events;
  support::Stage stage;
  Menu* menu = stage.scene().add<Menu>();
  Button* button = menu->add<Button>("#btn_red.png");
};

TEST_F(EngineButton, ATapNeedsTheFingerToEndOnTheButton) {
  stage.drag(*button, {300, 0});
  EXPECT_EQ(std::exchange(events, ""), "down up ");
  stage.drag(*button, {40, 0});
  EXPECT_EQ(events, "down up tap ");
}

TEST_F(EngineButton, ItsMenuSwitchesItOffAndGivesItsPriority) {
  menu->setTouchEnabled(false);
  stage.tapAt(kSpot);
  menu->setTouchEnabled(true);
  // Lower numbers are asked first: at -200 this listener takes the tap before the button, until
  // the menu goes to -201.
  swallowTouches(*stage.scene().add(), -200);
  stage.tapAt(kSpot);
  EXPECT_EQ(events, "");

  menu->setTouchPriority(-201);
  stage.tap(*button);
  EXPECT_EQ(menu->add<Button>()->touchPriority(), -201);
}

TEST_F(EngineButton, OnePictureIsEnoughForPressedAndDisabledFeedback) {
  const Color normal = shade();
  TouchDispatcher::Instance().press(kSpot);
  EXPECT_LT(shade().r, normal.r);

  // Disabled with the finger still down: the release is reported, but no tap follows.
  button->setEnabled(false);
  TouchDispatcher::Instance().release(kSpot);
  EXPECT_EQ(shade().r, shade().g);
  EXPECT_EQ(events, "down up ");

  button->setEnabled(true);
  EXPECT_EQ(shade(), normal);
}

TEST_F(EngineButton, ItFollowsItsPictureUntilItIsGivenASize) {
  button->setText("确定");
  button->setPictures("#btn_close.png");
  EXPECT_EQ(button->size(), SpriteFrame("#btn_close.png").size());

  // From here the given size holds, whatever the picture, and the caption centres in it: half of
  // 300 x 80 is (150, 40).
  button->setSize({300, 80});
  button->setPictures("#btn_jade.png");
  EXPECT_EQ(button->size(), Size(300, 80));
  EXPECT_EQ(button->caption().position(), Vec2(150, 40));
}

// The launch is timed to the first frame that offers a tap, so it must not be said while the tap would be
// lost.
TEST_F(EngineButton, ATapIsOfferedOnlyWhereItWouldLand) {
  const auto offered = [this] { return offersATap(stage.scene(), Rect(Vec2(), screenSize())); };
  EXPECT_TRUE(offered());

  button->setEnabled(false);
  EXPECT_FALSE(offered());
  button->setEnabled(true);
  menu->setVisible(false);
  EXPECT_FALSE(offered());
  menu->setVisible(true);
  button->setPosition(-100, 200);
  EXPECT_FALSE(offered());
  button->setPosition(kSpot);

  Node* modal = stage.scene().add();
  swallowTouches(*modal, -200);
  EXPECT_FALSE(offered());
  auto* inner = modal->add<Button>("#btn_red.png");
  inner->setPosition(kSpot);
  // The same priority as the layer's own listener is enough for a button inside that layer.
  inner->setTouchPriority(-200);
  EXPECT_TRUE(offered()) << "a button of the modal layer takes the tap";
}

TEST(EngineStack, ARowFollowsItsChildren) {
  support::Stage stage;
  auto* row = stage.scene().add<Stack>(Stack::Kind::Row, 10);
  auto* caption = row->add<Label>("价格", 20);
  row->add(Size(50, 50))->setVisible(false);
  auto* icon = row->add(Size(40, 40));
  caption->setText("总价格");
  stage.advance(0.1);
  // Three characters of 20 and the gap of 10 put the icon at 70, and its 40 make the width 110.
  // The hidden child takes neither room nor a gap.
  EXPECT_EQ(icon->position(), Vec2(70, 0));
  EXPECT_EQ(row->size(), Size(110, 40));
}

}  // namespace
}  // namespace engine
