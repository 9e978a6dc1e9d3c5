#include <fmt/format.h>

#include "HomeJourneyPopups.h"
#include "client/model/home/Home.h"
#include "client/model/hub/Rankings.h"
#include "client/model/player/Player.h"
#include "client/view/home/popup/HomeRankListItem.h"
#include "client/view/home/popup/HomeRankView.h"
#include "client/view/rank_match/PvpRankMatchPlayerDetailView.h"
#include "protocol/home.pb.h"

namespace client {
namespace {

using namespace engine;

TEST_F(HomeJourneyPopups, BothRankingsLeadToAPlayersLineUp) {
  start();
  openBuilding("sprite_rank0");
  game.picture("home/ranking-level");
  EXPECT_TRUE(game.textOf("HomeRankListItem").starts_with("江东猛虎 Lv.62"));
  // The index counts from 0, so 3 is the fourth row and its text begins with rank 4.
  EXPECT_TRUE(game.textOf("HomeRankListItem", 3).starts_with("4 "));
  // The player's own place stands below the list, in it or not.
  const auto levels = Rankings::Instance().getPlayersRank(RankEnum::Level);
  const auto own = std::ranges::find(levels, player().getId(),
                                     [](const Rankings::Entry& entry) { return entry.player.id(); });
  // Fatal, because the iterator is dereferenced in the next check.
  ASSERT_NE(own, levels.end());
  EXPECT_EQ(game.textOf("label_ownPlace"), fmt::format("我的排名：第{}名", own->rank));

  game.tap("tab2");
  EXPECT_TRUE(game.textOf("HomeRankListItem").starts_with("卧龙听雨"));
  // Still one request after both tabs have been shown: a single answer fills both rankings.
  EXPECT_EQ(game.server.countRequests<proto::RankInformationQueryC2S>(), 1);
  EXPECT_EQ(game.textOf("label_ownPlace"), "我的排名：未上榜");
  game.picture("home/ranking-match");

  game.tap("onFightDetail");
  const auto* card = game.find<PvpRankMatchPlayerDetailView>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->getPlayer().getName(), "卧龙听雨");
  EXPECT_GT(card->getPlayer().getFightCards().size(), 4);
  game.picture("home/ranking-line-up");
  game.tapAt(kOutside);
  EXPECT_FALSE(game.shows("PvpRankMatchPlayerDetailView"));

  // A drag that begins on the popup and ends outside must not close it; only the tap made wholly
  // outside does.
  game.drag({320, 840}, kOutside);
  ASSERT_TRUE(game.shows("HomeRankView"));
  game.tapAt(kOutside);
  EXPECT_FALSE(game.shows("HomeRankView"));
}

TEST_F(HomeJourneyPopups, AProfileStillShowsWhenFreshRankingsHaveReplacedItsRow) {
  start();
  // With a delay of 2, an answer to a request sent at the opening arrives after the tap at 1.5,
  // while the answer to the tap itself arrives at about 3.5. The rows are thus renewed while the
  // profile is still awaited.
  game.server.setReplyDelay(2);
  ModalPopup::open<HomeRankView>();
  game.advance(1.5);
  game.tap("onFightDetail");
  game.waitFor("PvpRankMatchPlayerDetailView");
}

TEST_F(HomeJourneyPopups, AReusedRankingRowKeepsNothingOfItsFormerPlayer) {
  start();
  auto* row = runningScene().addChildView(make<HomeRankListItem>(RankEnum::Level, -128));
  // The order matters, as one row shows all three in turn: first a player with button and head,
  // then one with neither, where leftovers of the first would show, then one with a head only.
  const struct {
    int64_t id;
    int avatar;
    bool hasButton, hasHead;
  } cases[] = {
      {2147480646, 1, true, true}, {2147480647, 999999, false, false}, {2147483647, 120503, false, true}};
  for (const auto& each : cases) {
    Rankings::Entry entry{4};
    entry.player.set_id(each.id);
    entry.player.set_avatar(each.avatar);
    row->setData(entry);
    EXPECT_EQ(row->find("menu_detail")->isVisible(), each.hasButton) << each.id;
    // The flag compares as 0 or 1, so a second head stacked on the former one fails as well.
    EXPECT_EQ(row->find("node_card")->children().size(), each.hasHead) << each.id;
  }
}

TEST_F(HomeJourneyPopups, PraisingTheTopRechargerPaysOnceADay) {
  start();
  const int64_t coins = player().getCoin();
  openBuilding("sprite_tuhao0");
  EXPECT_EQ(game.textOf("label_playerName"), "铜雀春深");
  EXPECT_FALSE(game.shows("bn_fetch"));
  game.picture("home/top-recharger");

  game.tap("bn_praise");
  game.advance(1);
  EXPECT_EQ(player().getCoin(), coins + 5000);
  EXPECT_EQ(game.textOf("label_praiseCount"), "1");
  EXPECT_FALSE(isEnabled("bn_praise"));

  // A day passes on the server only; the client then gets two seconds to offer the praise again.
  game.server.skip(base::kDay);
  game.advance(2);
  EXPECT_TRUE(isEnabled("bn_praise"));
  game.tap("bn_recharge");
  EXPECT_FALSE(game.shows("RechargeTopView"));
}

TEST_F(HomeJourneyPopups, ARefusedPraiseGivesNothingAndCanBeTriedAgain) {
  start();
  const int64_t coins = player().getCoin();
  openBuilding("sprite_tuhao0");
  const auto setFlag = [this](int flag) {
    game.editPlayer([flag](standin::Player& player) { player.today().set_is_give_like(flag); });
  };
  // The flag is 1 only while the server handles the tap, so that praise is refused. It is 0 again
  // before the client hears of it, which lets the second tap be paid.
  game.server.holdReplies();
  setFlag(1);
  game.tap("bn_praise");
  setFlag(0);
  releaseReplies();
  EXPECT_TRUE(says("has_praised_today"));
  EXPECT_EQ(player().getCoin(), coins);

  game.tap("bn_praise");
  EXPECT_GT(player().getCoin(), coins);
}

TEST_F(HomeJourneyPopups, TheTopRechargersBonusArrivesAfterThePopupHasClosed) {
  // A recharge total of 1000000 puts this player on top, so the popup offers the bonus in place of
  // the praise button.
  start(players::veteran().with([](standin::Player& rich) {
    rich.state().mutable_money_history()->set_total_recharge_money(1000000);
  }),
        1);
  const int64_t coins = player().getCoin();
  openBuilding("sprite_tuhao0");
  EXPECT_FALSE(game.shows("bn_praise"));
  game.picture("home/top-recharger-own");

  game.server.holdReplies();
  game.tap("bn_fetch");
  // While the answer is awaited, a tap outside does not close the popup; 6.1 seconds later the
  // same tap does.
  game.tapAt(kOutside);
  ASSERT_TRUE(game.shows("RechargeTopView"));
  game.advance(6.1);
  game.tapAt(kOutside);
  ASSERT_FALSE(game.shows("RechargeTopView"));
  releaseReplies();
  // The coins come with the reply although no popup is left to receive it, and the reopened popup
  // knows of the claim.
  EXPECT_EQ(player().getCoin(), coins + 30000);
  openBuilding("sprite_tuhao0");
  EXPECT_FALSE(isEnabled("bn_fetch"));
}

TEST_F(HomeJourneyPopups, AForcedLogoutTakesTheRankingAway) {
  start();
  openBuilding("sprite_rank0");
  ASSERT_TRUE(game.shows("HomeRankView"));
  game.server.logInElsewhere(game.account());
  game.waitForText(_tr("account_force_offline"));
  EXPECT_FALSE(game.shows("HomeRankView"));
}

}  // namespace
}  // namespace client
