#include "client/framework/Localization.h"
#include "client/model/talent/TalentItem.h"
#include "config/talent.pb.h"
#include "journeys/talent/TalentJourney.h"
#include "protocol/talent_state.pb.h"
#include "schema/AllConfig.h"

namespace client {
namespace {

using schema::AllConfig;

constexpr int kFirstAttack = 1011;

TEST_F(QuestJourneyTalent, TheBackButtonCollectsThePointsThatThePileHolds) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& talent = *player.state().mutable_talent();
    talent.set_talent_point(0);
    talent.set_talent_product(30);
  }));
  openTalents();
  picture("attack");
  const int64_t before = player().getTalentBankPoints();
  game.tap("btnBack");
  game.advance(1);
  EXPECT_GT(player().getTalentBankPoints(), before);
  EXPECT_TRUE(navigator().isOn(ControllerType::TALENT_CONTROLLER));
  picture("collected");
}

TEST_F(QuestJourneyTalent, TheTabsShowEachTree) {
  arrive(players::veteran());
  openTalents();
  game.tap("tab2");
  EXPECT_EQ(map().tabIndex(), 1);
  picture("defense");
  game.tap("tab3");
  EXPECT_EQ(map().tabIndex(), 2);
  picture("common");
}

TEST_F(QuestJourneyTalent, ARaiseBuysTheMissingPointsWithGoldThenWaitsForTheServer) {
  arrive(players::veteran().with(
      [](standin::Player& player) { player.state().mutable_talent()->set_talent_point(0); }));
  openTalents();
  game.tap(levelButtonOf(kFirstAttack));
  game.advance(0.5);
  picture("raise_dialog");
  game.tap("btn_MB_Upgrade");
  game.advance(0.3);
  picture("buy_shortfall");
  const int64_t gold = player().getMoney();
  game.tapText(_tr("ok"));
  game.advance(1);
  EXPECT_LT(player().getMoney(), gold);
  EXPECT_GT(player().getTalentItemsByRoot(kFirstAttack)->timer, 0);
  picture("rising");

  const auto& row = AllConfig::talent().at(kFirstAttack * 100 + 1);
  game.advance(static_cast<double>(row.talent_next_level_time()) + 3);
  game.waitUntil([this] { return levelOf(kFirstAttack) == 2; }, 10, "the new level");
  game.advance(4);
  picture("risen");
}

}  // namespace
}  // namespace client
