#include "client/framework/Localization.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/line_up/PlayStates.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/line_up/CardFormationCombineSkillView.h"
#include "client/view/line_up/CardFormationPropertyView.h"
#include "journeys/cards/CardDetailJourney.h"

namespace client {
namespace {

TEST_F(CardDetailJourney, FromTheCityToACardsDetailItsSheetAndItsCombinedSkill) {
  openLineUp();
  EXPECT_TRUE(navigator().isOn(ControllerType::PLAY_STATES_CONTROLLER));
  EXPECT_EQ(gameData().lastViewType(), (BackStack::Entry{ViewType::playstate, {.value = 1, .flag = false}}));
  picture("line-up");
  game.tap("btnIdle");
  picture("line-up-idle");
  game.tap("btnLineUp");

  game.tap("lineUpItem1");
  game.advance(0.5);
  const int first = detail().getCurrentShowCard()->getId();
  EXPECT_EQ(detail().getSelectedPosition(), 0);
  picture("detail");

  // The line-up has five cards: the previous of the first is an empty place, so the carousel slides back.
  swipe(200);
  EXPECT_EQ(detail().getCurrentShowCard()->getId(), first);
  swipe(-200);
  EXPECT_EQ(detail().getSelectedPosition(), 1);
  EXPECT_NE(detail().getCurrentShowCard()->getId(), first);
  EXPECT_EQ(gameData().lastViewType(), (BackStack::Entry{ViewType::playstate, {.value = 2, .flag = true}}));
  picture("detail-swiped");

  // A tap on the portrait opens the attribute sheet; a tap beside it closes it.
  game.tapAt({320, runningScene().size().height * 0.7f});
  game.advance(0.6);
  ASSERT_NE(game.find<CardFormationPropertyView>(), nullptr);
  picture("property");
  expectRecommendedMarksClearOfTheirButtonsAndNames();
  game.tap("closeHandler");
  game.advance(0.3);
  EXPECT_EQ(game.find<CardFormationPropertyView>(), nullptr);

  // Swipe on to a card with a combined skill.
  for (int step = 0; step < 5 && !game.shows("btnCombineInfo"); ++step) swipe(-200);
  ASSERT_TRUE(game.shows("btnCombineInfo"));
  game.tap("btnCombineInfo");
  game.advance(0.6);
  ASSERT_NE(game.find<CardFormationCombineSkillView>(), nullptr);
  picture("combine-skill");
  // Zhao Yun is only met: his cell is faint, the owned partners' are not.
  const auto portraitOf = [&](const char* cell) {
    return game.node<CollectionCardView>(cell).head().getPortraitNode().opacity();
  };
  EXPECT_EQ(portraitOf("partner2"), CollectionCardView::kMetOpacity);
  EXPECT_EQ(portraitOf("partner1"), 255);
  // Only where a touch ends counts: one that begins beside the board and ends on it leaves the popup open,
  // one that ends beside it closes it, even when it began on the partners or on the close button.
  const engine::Vec2 beside{320, 20};
  game.drag(beside, game.node("bgsprite").worldBounds().center());
  game.advance(0.3);
  ASSERT_NE(game.find<CardFormationCombineSkillView>(), nullptr);
  // A partner still answers a tap with where he is found, and a tap beside that list ends it alone.
  game.tap("partner1");
  EXPECT_TRUE(game.shows("ItemSourceView"));
  game.tapAt(beside);
  game.advance(0.3);
  EXPECT_FALSE(game.shows("ItemSourceView"));
  ASSERT_NE(game.find<CardFormationCombineSkillView>(), nullptr);
  for (const char* start : {"bgsprite", "partner1", "closeHandler"}) {
    SCOPED_TRACE(start);
    if (!game.find<CardFormationCombineSkillView>()) {
      game.tap("btnCombineInfo");
      game.advance(0.6);
    }
    game.drag(game.node(start).worldBounds().center(), beside);
    game.advance(0.3);
    EXPECT_EQ(game.find<CardFormationCombineSkillView>(), nullptr);
  }

  game.tap("closeMenuItem");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("btnIdle"));
  game.tap("btnClose");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
}

// The attribute sheet ends as soon as a touch is beside its frame: one dragged off the frame, and one that
// begins beside it, even when it goes on onto the frame. A drag within the frame leaves it open.
TEST_F(CardDetailJourney, TheAttributeSheetEndsOnAnyTouchBesideItsFrame) {
  openLineUp();
  game.tap("lineUpItem1");
  game.advance(0.5);
  const auto openSheet = [&] {
    game.tapAt({320, runningScene().size().height * 0.7f});
    game.advance(0.6);
    return game.find<CardFormationPropertyView>() != nullptr;
  };
  ASSERT_TRUE(openSheet());
  const engine::Rect frame = game.node("board").worldBounds();
  // Between the two columns of attributes, and below the frame.
  const engine::Vec2 inside = frame.center();
  const engine::Vec2 beside{inside.x, frame.y - 40};
  game.drag(inside, {inside.x, inside.y + 60});
  EXPECT_NE(game.find<CardFormationPropertyView>(), nullptr) << "a drag within the frame";
  game.drag(inside, beside);
  EXPECT_EQ(game.find<CardFormationPropertyView>(), nullptr) << "a drag off the frame";

  ASSERT_TRUE(openSheet());
  game.drag(beside, inside);
  EXPECT_EQ(game.find<CardFormationPropertyView>(), nullptr) << "a touch that began beside the frame";
  EXPECT_NE(game.find<CardFormationDetailView>(), nullptr);
}

// The back stack brings back the detail of the card it names; its entry {1, idle} opens the first idle
// card's detail, not the list.
TEST_F(CardDetailJourney, TheBackStackReopensTheDetailOfTheCardItNames) {
  openLineUp();
  // No tap leads back to a remembered detail without leaving through another screen first.
  navigator().go(route::CardDetail{1, false});
  game.advance(0.5);
  ASSERT_NE(detail().getCurrentShowCard(), nullptr);
  EXPECT_FALSE(detail().getCurrentShowCard()->isInAttackFormation());
  picture("detail-idle");

  navigator().go(route::CardDetail{3, true});
  game.advance(0.5);
  EXPECT_EQ(detail().getSelectedPosition(), 2);
  EXPECT_TRUE(detail().getCurrentShowCard()->isInAttackFormation());
}

}  // namespace
}  // namespace client
