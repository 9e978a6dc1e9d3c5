#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/bag/BagView.h"
#include "client/view/enhance/CardExpInfoView.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/CardSurmountView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "client/view/enhance/PopupUseExpPropView.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Button.h"
#include "journeys/enhance/LevelUpJourney.h"

namespace client {
namespace {

TEST_F(ImprovementJourneyLevelUp, HoldingAnItemChoosesFasterAndTheBarLapsToTheNewLevel) {
  openDetail();
  swipeUntil([](const Card& shown) {
    return shown.getLevel() + 3 <= std::min(shown.getMaxLevel(), player().getLevel());
  });
  const CardPtr card = detail().getCurrentShowCard();
  const int levelBefore = card->getLevel();
  game.tap("btnAddCardExp");
  auto* popup = game.find<CardLevelUpView>();
  ASSERT_NE(popup, nullptr);
  picture("level-up");

  // Nothing chosen: nothing is sent.
  game.tap("btnLevelUpItem");
  EXPECT_TRUE(game.showsText(_tr("select_add_exp_item_first")));

  // One unit at the press, then a fifth more every quarter of a second: 1, 2, 3, 4, 5.
  ExpItemAddView& ale = popup->cell(0);
  game.hold(ale, 1.1);
  EXPECT_EQ(ale.getSelectedCount(), 5);
  EXPECT_FALSE(popup->isRepeating()) << "the release stops the growth";
  game.advance(1);
  EXPECT_EQ(ale.getSelectedCount(), 5);
  game.tap(ale.minusButton());
  EXPECT_EQ(ale.getSelectedCount(), 4);

  // The largest item reaches the player's level at once, counting its own need alone, so that the preview
  // may pass the level that the server keeps to; the other items then refuse silently.
  ExpItemAddView& chalice = popup->cell(3);
  game.hold(chalice, 2);
  const int cap = player().getLevel();
  EXPECT_GE(popup->getShownLevel(), cap);
  const int chosen = chalice.getSelectedCount();
  EXPECT_LT(chosen, chalice.getCount());
  game.hold(popup->cell(1), 0.6);
  EXPECT_EQ(popup->cell(1).getSelectedCount(), 0);
  picture("level-up-chosen");

  const int ales = package().getPropsNumByConfigId(kAle);
  game.tap("btnLevelUpItem");
  waitForReply();
  EXPECT_TRUE(popup->isPlaying());
  game.advance(0.4);
  picture("level-up-laps");
  game.waitUntil([popup] { return !popup->isPlaying(); }, 20, "the bar to finish its laps");
  EXPECT_EQ(card->getLevel(), cap);
  EXPECT_EQ(popup->getShownLevel(), cap);
  EXPECT_EQ(package().getPropsNumByConfigId(kAle), ales - 4);
  EXPECT_EQ(ale.getSelectedCount(), 0);
  EXPECT_FALSE(ale.minusButton().isVisible());

  // At the player's level the items say why, and closing shows the new level on the detail.
  game.hold(ale, 0.3);
  EXPECT_TRUE(game.showsText(_tr("level_up_player_level_first")));
  game.tap("closeMenuItem");
  game.advance(0.5);
  EXPECT_EQ(game.find<CardLevelUpView>(), nullptr);
  EXPECT_GT(cap, levelBefore);
  EXPECT_EQ(game.node<engine::BitmapLabel>("levelLabel").text(), std::to_string(cap));
  picture("level-up-closed");
}

}  // namespace
}  // namespace client
