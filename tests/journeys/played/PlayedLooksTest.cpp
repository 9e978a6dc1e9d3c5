#include <algorithm>
#include <stdexcept>

#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/view/activity/ActivityBonusArmyView.h"
#include "client/view/bag/BagView.h"
#include "client/view/draw/CardAwardNotifyView.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "engine/text/Label.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "schema/AllConfig.h"
#include "standin/core/Game.h"
#include "standin/draws.pb.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"

namespace client {
namespace {

using standin::Reward;

// The first card chip whose general, by root, the player holds (or does not hold) already.
const cfg::CombineSummaryConfig& chipOf(const standin::Player& player, bool held) {
  const auto holds = [&player](int root) {
    const auto& cards = player.state().card().card();
    return std::ranges::any_of(cards, [root](const proto::Card& card) {
      const auto* unit = schema::AllConfig::unit().find(card.config_id());
      return unit && unit->unit_root() == root;
    });
  };
  const auto* recipe = schema::AllConfig::combinesummary().findIf([&](const cfg::CombineSummaryConfig& row) {
    const auto* chip = schema::AllConfig::item().find(row.id());
    const auto* unit = schema::AllConfig::unit().find(row.target_item());
    return chip && chip->item_type() == 3 && unit && holds(unit->unit_root()) == held;
  });
  if (!recipe) throw std::logic_error("no card chip of that kind");
  return *recipe;
}

bool hasCombinableBadge(const engine::Node& slot) { return slot.find("bagCombinable") != nullptr; }

class PlayedLooks : public PlayedFindingsJourney {
protected:
  void openDrawHall() {
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    support::tapBuilding(game, "sprite_dianjiangtai0");
    game.waitFor("LotteryView", 2);
    game.advance(1);
  }
};

TEST_F(PlayedLooks, TheTenDrawResultHidesTheHallAndTheTickerNamesWhoDrew) {
  loginAs(players::veteran());
  openDrawHall();
  const auto& draws = gameData().drawTicker().getDraws();
  ASSERT_FALSE(draws.empty());
  // A line names the player; the general drawn is the head and stars beside it.
  EXPECT_TRUE(game.showsText(draws.front().nickName + _tr("reward_font")));
  picture("draw-ticker");

  game.tap("leftEnterBtn");
  game.advance(0.6);
  game.tap("leftTenBtn");
  game.waitUntil([] { return !runningScene().isLoading(); }, 3, "the draw");
  game.advance(5);
  EXPECT_TRUE(game.shows("confirmBtn"));
  picture("draw-ten-result");
}

TEST_F(PlayedLooks, ANewPlayersTickerShowsTheWorldsDraws) {
  loginAs(players::fresh());
  openDrawHall();
  picture("draw-ticker-new");
}

// Before anybody has drawn, the ticker's one row says so on both halves.
TEST_F(PlayedLooks, AnEmptyTickerSaysThatNobodyHasDrawnYet) {
  game.server.editWorld([](standin::Game& world) { world.shared<record::DrawTicker>().clear_draw(); });
  loginAs(players::fresh());
  openDrawHall();
  EXPECT_TRUE(gameData().drawTicker().getDraws().empty());
  EXPECT_TRUE(game.showsText(_tr("enpty_info")));
  picture("draw-ticker-empty");
}

// Rows stand down to the list's foot in a tall window, and those beyond the first screenful scroll in.
TEST_F(PlayedLooks, TheRechargeListFillsATallWindow) {
  game.window = {640, 1136};
  game.launch();
  loginAs(players::veteran());
  game.advance(8);
  game.tap("btnHomeRecharge");
  game.waitFor("ShopPayView", 2);
  game.advance(1);
  picture("recharge-tall");
  game.drag({320, 300}, {320, 800});
  game.advance(1);
  picture("recharge-scrolled");
}

// A chip wears the badge when its materials are owned, as the bag's rules say, also for a general already
// held, whose combine is then refused with its reason; the box round the highlighted stack leaves its count
// readable.
TEST_F(PlayedLooks, AChipWithItsMaterialsWearsTheBadgeAndAHighlightedCountStaysWhole) {
  int held = 0, missing = 0;
  loginAs(players::fresh().atLevel(10).with([&held, &missing](standin::Player& player) {
    const auto& ofHeld = chipOf(player, true);
    const auto& ofMissing = chipOf(player, false);
    held = ofHeld.id();
    missing = ofMissing.id();
    player.treasury().grant({Reward::item(held, ofHeld.consume(0).array(2) + 12),
                             Reward::item(missing, ofMissing.consume(0).array(2) + 12)});
  }));
  game.tap("sprite_xingnang0");
  game.advance(0.5);
  game.tap("tab2");
  game.advance(0.3);
  const auto& list = game.find<BagView>()->list();
  for (size_t index = 0; index < list.size(); ++index) {
    const auto& slot = game.node("bagSlot" + std::to_string(index + 1));
    const int id = list[index]->getConfigId();
    if (id == held || id == missing) {
      EXPECT_TRUE(hasCombinableBadge(slot)) << id;
    }
  }
  picture("bag-chips");
}

TEST_F(PlayedLooks, TheFreeMealShowsItsTableLaidButGreyOutsideTheMealHours) {
  game.server.setTime(support::StandinHost::kStartTime);
  loginAs(players::fresh());
  game.tap("bottomEntry3");
  game.advance(0.5);
  auto* tab = game.find<ActivityBonusArmyView>();
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->isClaimable());
  EXPECT_TRUE(game.shows("mealWaiting"));
  picture("meal-closed");
}

}  // namespace
}  // namespace client
