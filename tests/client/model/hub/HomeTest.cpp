/*
 * Feeds server messages and table rows to the home model and to gameData, then checks the values,
 * toasts and sounds that result. Tests that depend on a table write their own rows first, since
 * the expected results are read from them. The fixture is the plain ModelTest, with nothing added.
 */
#include "client/model/home/Home.h"
#include "client/model/item/Card.h"
#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "config/resource.pb.h"
#include "protocol/home.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using HomeModel = support::ModelTest;

TEST_F(HomeModel, TheTopRechargerShowsOnlyBesideAVipRanking) {
  receive<proto::RechargeMaxInfo>("data { name: '孟德' } get_like: 4");
  EXPECT_FALSE(Home::Instance().hasRechargeTopData());
  receive<proto::RankInformationS2C>("ranks { en: RANK_VIP_LEVEL players { id: 1 } }");
  EXPECT_TRUE(Home::Instance().hasRechargeTopData());
  EXPECT_EQ(Home::Instance().getRechargeTopInfo()->praisedCount, 4);
}

TEST_F(HomeModel, ThePraiseBonusIsCappedAndFallsBackToTheFirstRow) {
  clearTable<cfg::recharge_maxConfig>();
  putRow<cfg::recharge_maxConfig>("id: 1 min_lv: 10 max_lv: 19 award_base: 100 max_like: 5 award_append: 10");
  putRow<cfg::recharge_maxConfig>("id: 2 min_lv: 20 max_lv: 29 award_base: 700 max_like: 9 award_append: 1");
  // Level 20 lies in the second row: 700 + 3 * 1 = 703. Level 1 fits no row, so the first one
  // serves, with 99 likes cut to its max_like: 100 + 5 * 10 = 150.
  EXPECT_EQ(Home::getTopRechargerBonus(20, 3).amount, 703);
  EXPECT_EQ(Home::getTopRechargerBonus(1, 99).amount, 150);
}

TEST_F(HomeModel, ARefusalHasItsOwnTextOrTheGeneralOne) {
  Home::handleErrorCode("NotFistRank");
  Home::handleErrorCode("UNKNOWN");
  EXPECT_THAT(prompts.toasts, testing::ElementsAre(_tr("not_first_rank"), _tr("system error")));
}

TEST_F(HomeModel, AGeneralsVoiceCutsOffTheLastOne) {
  auto unit = std::make_unique<cfg::UnitConfig>(AllConfig::unit().at(12050201));
  unit->clear_unit_dubbing();
  unit->add_unit_dubbing(7);
  putRow(std::move(unit));
  putRow<cfg::SoundsConfig>("id: 7 sounds_path: 'voice/guanyu.wav'");
  const Card guanYu(12050201);
  // The null card adds no sound. Over the three calls two sounds start, and sound 1 is stopped
  // just once.
  for (const Card* card : {&guanYu, static_cast<const Card*>(nullptr), &guanYu})
    gameData().playDubbingByCard(card);
  EXPECT_THAT(prompts.sounds, testing::ElementsAre("img/voice/guanyu.wav", "img/voice/guanyu.wav"));
  EXPECT_THAT(prompts.stoppedSounds, testing::ElementsAre(1));
}

}  // namespace
}  // namespace client
