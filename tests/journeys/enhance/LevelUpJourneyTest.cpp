#include "client/framework/Localization.h"
#include "client/model/Routes.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/bag/BagView.h"
#include "client/view/enhance/CardExpInfoView.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/CardSurmountView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "client/view/enhance/PopupUseExpPropView.h"
#include "config/card.pb.h"
#include "engine/input/Touch.h"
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
  EXPECT_TRUE(showsLevelUpHint());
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
  expectCountsInsideTheirIcons(*popup);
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
  EXPECT_FALSE(showsLevelUpHint()) << "a card at the player's level cannot level up";
  picture("level-up-closed");
}

}  // namespace
}  // namespace client

namespace client {
namespace {

TEST_F(ImprovementJourneyLevelUp, ASurmountRevealsTheNewGradeAndThenTheNextRecipe) {
  openDetail();
  swipeUntil([](const Card& shown) {
    return shown.getGrade() + 1 < shown.getMaxGrade() &&
           schema::AllConfig::combinesummary().find(shown.getConfigId()) != nullptr;
  });
  const CardPtr card = detail().getCurrentShowCard();
  const int id = card->getId(), configId = card->getConfigId(), grade = card->getGrade();
  const int target = schema::AllConfig::combinesummary().at(configId).target_item();

  game.tap("btnAddStar");
  auto* popup = game.find<CardSurmountView>();
  ASSERT_NE(popup, nullptr);
  if (!popup->getMaterialsEnough()) {
    picture("surmount-short");
    game.tap("bn_surmount");
    EXPECT_TRUE(game.showsText(_tr("not enough material")));
    EXPECT_FALSE(popup->isBusy()) << "a refusal sends nothing";
  }
  game.tap("bn_close");
  game.advance(0.3);
  grantRecipeOf(configId);
  game.tap("btnAddStar");
  popup = game.find<CardSurmountView>();
  ASSERT_TRUE(popup->getMaterialsEnough());
  picture("surmount");

  const int64_t coins = player().getCoin();
  game.tap("bn_surmount");
  waitForReply();
  EXPECT_TRUE(popup->isBusy());
  EXPECT_EQ(card->getId(), id);
  EXPECT_EQ(card->getConfigId(), target);
  EXPECT_EQ(card->getGrade(), grade + 1);
  EXPECT_EQ(player().getCoin(), coins - popup->getCoinCost());
  game.picture("improvement/surmount-absorb");
  game.waitUntil([popup] { return !popup->isBusy(); }, 10, "the pop of the reveal");
  EXPECT_TRUE(popup->isRevealShown());
  game.advance(1.2);
  game.picture("improvement/surmount-reveal");

  // A tap on the dim layer goes back to the panel, which now shows the card's next recipe.
  game.tapAt({320, 60});
  game.advance(0.3);
  EXPECT_FALSE(popup->isRevealShown());
  EXPECT_EQ(game.textOf("label_oldName"), card->getName());
  picture("surmount-next");
  const auto& cards = game.serverPlayer().state().card().card();
  EXPECT_TRUE(std::ranges::any_of(
      cards, [&](const proto::Card& each) { return each.id() == id && each.config_id() == target; }));
}

TEST_F(ImprovementJourneyLevelUp, AnExperienceItemOfTheBagFeedsTheCardThatThePressIsReleasedOn) {
  constexpr int kDukang = 22401008;
  openBagExperience(kDukang);
  auto* popup = game.find<PopupUseExpPropView>();
  ASSERT_NE(popup, nullptr);
  expectStarsClearOfTheBar(popup->cells());
  // The scene's ticker would run over the frame's lower edge.
  NoticeView& ticker = runningScene().getNoticeView();
  EXPECT_TRUE(ticker.isCovered());
  picture("bag-experience");

  const auto grows = [](const CardExpInfoView* cell) {
    const Card& card = *cell->getCard();
    return card.getLevel() + 2 <= std::min(card.getMaxLevel(), player().getLevel());
  };
  const auto cell = std::ranges::find_if(popup->cells(), grows);
  ASSERT_NE(cell, popup->cells().end());
  const CardPtr card = (*cell)->getCard();
  const int owned = package().getPropsNumByConfigId(kDukang);
  const int64_t experience = card->getExperience();

  // A quick tap feeds one unit.
  game.tap(**cell);
  waitForReply();
  EXPECT_EQ(package().getPropsNumByConfigId(kDukang), owned - 1);
  EXPECT_GT(card->getExperience(), experience);
  game.waitUntil([&] { return !(*cell)->getIsPlayingAnim(); }, 10, "the bar");

  // Held, the amount grows until the card's need, and the release on the card feeds it all.
  game.hold(**cell, 1.3);
  waitForReply();
  EXPECT_LT(package().getPropsNumByConfigId(kDukang), owned - 2);
  EXPECT_EQ(popup->getMaxCount(), package().getPropsNumByConfigId(kDukang));
  EXPECT_EQ(card->getLevel(), player().getLevel());
  EXPECT_TRUE((*cell)->getIsPlayingAnim());
  game.advance(0.5);
  game.picture("improvement/bag-experience-laps");
  game.waitUntil([&] { return !(*cell)->getIsPlayingAnim(); }, 10, "the bar");

  // At the player's level the card says why, while units remain.
  game.tap(**cell);
  EXPECT_TRUE(game.showsText(_tr("can_not_beyond_player_lv")));

  game.tap("tabIdle");
  EXPECT_FALSE(popup->isLineUpShown());
  picture("bag-experience-idle");
  game.tap("onCloseHandler");
  game.advance(0.3);
  EXPECT_EQ(game.find<PopupUseExpPropView>(), nullptr);
  EXPECT_FALSE(ticker.isCovered()) << "the ticker comes back with the bag";
}

// A recipe of coins alone absorbs nothing: the reveal follows the reply at once, and the button works again.
TEST_F(ImprovementJourneyLevelUp, ACoinOnlySurmountRevealsAtOnceAndLeavesThePopupFree) {
  openDetail();
  const CardPtr card = detail().getCurrentShowCard();
  const int configId = card->getConfigId();
  const int target = schema::AllConfig::combinesummary().at(configId).target_item();
  replaceRecipe(fmt::format("id: {} target_type: 8 target_item: {} consume {{ array: [4, 0, 100] }}",
                            configId, target));
  replaceRecipe(fmt::format("id: {} target_type: 8 target_item: {} consume {{ array: [5, 0, 100] }}", target,
                            target + 1));
  game.tap("btnAddStar");
  auto* popup = game.find<CardSurmountView>();
  ASSERT_TRUE(popup->getMaterialsEnough());
  EXPECT_EQ(popup->getConsumedIds().size(), 0u);
  game.tap("bn_surmount");
  waitForReply();
  EXPECT_EQ(card->getConfigId(), target);
  EXPECT_TRUE(popup->isRevealShown()) << "no absorb to wait for";
  game.tapAt({320, 60});
  EXPECT_EQ(game.find<CardSurmountView>(), popup) << "a tap beside the panel waits for the reveal";
  game.waitUntil([popup] { return !popup->isBusy(); }, 5, "the pop of the reveal");
  game.advance(1.2);
  game.tapAt({320, 60});
  game.advance(0.3);
  // The money entry of the next recipe is its coin cost too.
  EXPECT_EQ(popup->getCoinCost(), 100);
  game.tap("bn_surmount");
  waitForReply();
  EXPECT_EQ(card->getConfigId(), target + 1);
}

// A card scrolled up out of the card area lies under the frame: a press there feeds it nothing.
TEST_F(ImprovementJourneyLevelUp, APressOutsideTheCardAreaFeedsNoCardScrolledBeneathIt) {
  openBagExperience(kAle, players::veteran().with([](standin::Player& player) {
    for (int copy = 0; copy < 16; ++copy) player.inventory().addCard(11030101);
  }));
  auto* popup = game.find<PopupUseExpPropView>();
  ASSERT_NE(popup, nullptr);
  game.tap("tabIdle");
  game.advance(0.3);
  ASSERT_GT(popup->cells().size(), 12u);
  game.drag({320, 300}, {320, 600});
  game.advance(1);
  picture("bag-experience-scrolled");
  CardExpInfoView& first = *popup->cells().front();
  const engine::Vec2 spot = first.toWorld(first.size().center());
  ASSERT_FALSE(isHit(first, spot)) << "the first card has left the area";
  const int owned = package().getPropsNumByConfigId(kAle);
  game.tapAt(spot);
  game.advance(0.5);
  EXPECT_FALSE(runningScene().isLoading());
  EXPECT_EQ(package().getPropsNumByConfigId(kAle), owned);
  EXPECT_EQ(game.find<PopupUseExpPropView>(), popup);
}

// Each formation that holds the card must bear the new grade's leadership: as much as the player has passes,
// one more is refused, naming the formation, and costs nothing.
TEST_F(ImprovementJourneyLevelUp, ASurmountThatWouldOverloadAFormationNamesItAndSendsNothing) {
  openDetail();
  const CardPtr card = detail().getCurrentShowCard();
  const int configId = card->getConfigId();
  const int target = schema::AllConfig::combinesummary().at(configId).target_item();
  ASSERT_EQ(card->getBattleFormations(), std::vector<proto::BattleIndex>{proto::BATTLE_INDEX_NORMAL_1});
  int lineUpCost = 0;
  for (const auto& each : BattleFormation::Instance().getBattleFormationCards(proto::BATTLE_INDEX_NORMAL_1,
                                                                              CardOwnerType::Self)) {
    lineUpCost += each->getLeadCost();
  }
  const int left = player().getLeadShip() - lineUpCost;
  const auto costing = [&](int leadCost) {
    auto unit = std::make_unique<cfg::UnitConfig>(schema::AllConfig::unit().at(target));
    unit->set_lead_cost(leadCost);
    replaceRow("unit", std::move(unit));
  };
  grantRecipeOf(configId);
  costing(card->getLeadCost() + left + 1);
  game.tap("btnAddStar");
  auto* popup = game.find<CardSurmountView>();
  const int64_t coins = player().getCoin();
  game.tap("bn_surmount");
  game.waitForText(_tr("BATTLE_INDEX_NORMAL_1"), 1);
  EXPECT_FALSE(popup->isBusy());
  picture("surmount-leadership");
  game.tapText(_tr("ok"));
  game.advance(0.3);
  EXPECT_EQ(card->getConfigId(), configId);
  EXPECT_EQ(player().getCoin(), coins);

  costing(card->getLeadCost() + left);
  game.tap("bn_surmount");
  waitForReply();
  EXPECT_EQ(card->getConfigId(), target);
}

// The reply of a star-up whose popup has gone still changes the card, and its sync is applied once.
TEST_F(ImprovementJourneyLevelUp, AStarUpAnsweredAfterItsPopupHasGoneIsAppliedOnce) {
  openDetail();
  const CardPtr card = detail().getCurrentShowCard();
  const int configId = card->getConfigId();
  const auto& recipe = schema::AllConfig::combinesummary().at(configId);
  grantRecipeOf(configId);
  const int stone = recipe.consume(0).array(1);
  const int stones = package().getPropsNumByConfigId(stone);
  game.tap("btnAddStar");
  game.server.holdReplies();
  game.tap("bn_surmount");
  ASSERT_EQ(card->getConfigId(), configId) << "the reply is still on its way";
  // No tap leaves the screen while the spinner covers it: the city is entered as a lost screen would be.
  navigator().go(route::Home{});
  game.advance(0.5);
  game.server.releaseReplies();
  waitForReply();
  game.advance(1);
  EXPECT_EQ(game.find<CardSurmountView>(), nullptr);
  EXPECT_EQ(card->getConfigId(), recipe.target_item());
  EXPECT_EQ(package().getPropsNumByConfigId(stone), stones - recipe.consume(0).array(2));
  EXPECT_EQ(package().getPropsNumByConfigId(stone), [&] {
    int64_t held = 0;
    for (const auto& each : game.serverPlayer().state().item().item()) {
      if (each.type_id() == stone) held += each.count();
    }
    return held;
  }());
}

// Spare cards are named once for each card material, the last idle copy of each, however many it needs.
TEST_F(ImprovementJourneyLevelUp, ASurmountOfSpareCardsNamesOneCopyForEachMaterial) {
  constexpr int kSpare = 14010101, kOther = 11040102;
  openDetail(players::veteran().with([](standin::Player& player) {
    for (const int unit : {kSpare, kSpare, kOther}) player.inventory().addCard(unit);
  }));
  const CardPtr card = detail().getCurrentShowCard();
  const int configId = card->getConfigId();
  const int target = schema::AllConfig::combinesummary().at(configId).target_item();
  replaceRecipe(
      fmt::format("id: {} target_type: 8 target_item: {} consume {{ array: [8, {}, 2] }} "
                  "consume {{ array: [8, {}, 1] }} consume {{ array: [4, 0, 100] }}",
                  configId, target, kSpare, kOther));
  const auto lastIdle = [](int unit) {
    int id = 0;
    for (const CardPtr& each : package().getIdleCardsExt())
      id = each->getConfigId() == unit ? each->getId() : id;
    return id;
  };
  game.tap("btnAddStar");
  auto* popup = game.find<CardSurmountView>();
  ASSERT_TRUE(popup->getMaterialsEnough());
  EXPECT_EQ(popup->getConsumedIds(), (std::vector<int>{lastIdle(kSpare), lastIdle(kOther)}));
  picture("surmount-spare-cards");
  const size_t cards = package().getAllCards().size();
  game.tap("bn_surmount");
  waitForReply();
  EXPECT_EQ(card->getConfigId(), target);
  EXPECT_EQ(package().getAllCards().size(), cards - 3);
}

}  // namespace
}  // namespace client
