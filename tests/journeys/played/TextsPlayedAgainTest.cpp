#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/item/Reward.h"
#include "client/model/liveness/Liveness.h"
#include "client/model/player/Player.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/liveness/LivenessDayView.h"
#include "client/view/liveness/LivenessView.h"
#include "client/view/notice/NoticeView.h"
#include "engine/draw/Sprite.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "journeys/played/PlayedAgainJourney.h"
#include "standin/core/Game.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"

namespace client {
namespace {

using engine::Node;
using engine::Rect;

std::vector<Node*> shownNamed(const std::string& name) {
  return support::sight::shownNodes([&name](const Node& node) { return node.name() == name; });
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

// The pictures and words drawn over the node, where they lie across it.
std::vector<std::string> whatCovers(const Node& node) {
  const Rect area = node.worldBounds();
  std::vector<std::string> covers;
  for (Node* other : support::sight::shownNodes([](const Node& each) {
         return dynamic_cast<const engine::Sprite*>(&each) || dynamic_cast<const engine::TextNode*>(&each);
       })) {
    if (other == &node || !overlaps(other->worldBounds(), area)) continue;
    if (support::sight::isDrawnAbove(*other, node)) covers.push_back(support::sight::describe(*other));
  }
  return covers;
}

// The box that a node's drawing fills, children included.
Rect drawnBounds(const Node& node) {
  Rect box = node.worldBounds();
  for (const auto& child : node.children()) {
    if (!child->isVisible()) continue;
    const Rect inner = drawnBounds(*child);
    if (inner.width <= 0 || inner.height <= 0) continue;
    if (box.width <= 0 || box.height <= 0) {
      box = inner;
      continue;
    }
    const float left = std::min(box.x, inner.x), bottom = std::min(box.y, inner.y);
    box = {left, bottom, std::max(box.maxX(), inner.maxX()) - left,
           std::max(box.maxY(), inner.maxY()) - bottom};
  }
  return box;
}

// A beginner whose starting generals have grown strong enough to win the campaign's early fights.
players::Preset seasonedBeginner(int passedUpTo) {
  return players::fresh().atLevel(35).passedUpTo(passedUpTo).with([](standin::Player& player) {
    for (auto& card : *player.state().mutable_card()->mutable_card())
      standin::addExperience(card, standin::experienceAt(40));
  });
}

class TextsPlayedAgain : public PlayedAgainJourney {
protected:
  // From the flag's popup, through whatever precedes the fight, to the map again.
  void winFlag(int index) {
    game.tapFlag(index);
    game.tap("btnGoFight");
    for (int i = 0; i < 8 && !game.shows("btnStartBattle"); ++i) {
      game.advance(2);
      if (!game.shows("btnStartBattle")) game.tapAt({320, 480});
    }
    game.fightToTheEnd();
    game.leaveResult();
    game.waitFor("ScenarioView");
  }

  void openBoard() {
    game.tap("menu_task");
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
};

// With three tasks taken, the third row's price of finishing now shows whole above the board's foot.
TEST_F(TextsPlayedAgain, TheBoardsThirdRowShowsItsPriceWholeAboveTheFoot) {
  loginAs(players::veteran());
  openBoard();
  for (int taken = 0; taken < 3; ++taken) {
    game.tap("btnAccept");
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the accepted task");
    game.advance(0.3);
  }
  const auto prices = shownNamed("labelSkipCost");
  ASSERT_EQ(prices.size(), 3u);
  const Rect list = game.node("questTable").worldBounds();
  for (const Node* price : prices) {
    const Rect bounds = price->worldBounds();
    EXPECT_GE(bounds.y, list.y) << support::sight::textOf(*price) << " runs under the foot";
    EXPECT_LE(bounds.maxY(), list.maxY()) << support::sight::textOf(*price);
  }
  picture("quest-board-three-taken");
}

// The second chapter's story is read before the award of the task that the last fight finished, so that its
// gains float over the map and not over the story's words.
TEST_F(TextsPlayedAgain, TheNextChaptersStoryIsReadBeforeTheAwardsGainsFloat) {
  loginAs(seasonedBeginner(1010061));
  game.enterCampaign();
  winFlag(7);
  game.waitFor("labelChapterDesc");
  game.advance(1);
  EXPECT_FALSE(game.shows("QuestPopAwardView")) << "the award's popup stands over the story";
  EXPECT_THAT(whatCovers(game.node("labelChapterDesc")), testing::IsEmpty());
  picture("chapter-2-story");

  game.tapAt({320, 480});
  game.waitFor("QuestPopAwardView", 2);
  game.tap(*game.node("QuestPopAwardView").find("btnGetAward"));
  game.waitUntil([this] { return !game.shows("QuestPopAwardView"); }, 2, "the main task's award");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("ScenarioDialogView"));
  picture("chapter-2-gains");
}

// Left before its story shows, the new chapter hands the award that it held back to the screen that follows.
TEST_F(TextsPlayedAgain, TheHeldBackAwardStillOpensWhenTheMapIsLeftBeforeTheStory) {
  loginAs(seasonedBeginner(1010061));
  game.enterCampaign();
  game.tapFlag(7);
  game.tap("btnGoFight");
  for (int i = 0; i < 8 && !game.shows("btnStartBattle"); ++i) {
    game.advance(2);
    if (!game.shows("btnStartBattle")) game.tapAt({320, 480});
  }
  game.fightToTheEnd();
  game.readResult();
  game.tap("btnCloseResult");
  game.waitFor("ScenarioView");
  game.advance(0.05);
  ASSERT_FALSE(game.shows("labelChapterDesc")) << "the story shows already";
  EXPECT_FALSE(game.shows("QuestPopAwardView"));
  game.tap("btnBack");
  game.waitFor("HomeView", 2);
  game.waitFor("QuestPopAwardView", 5);
  picture("award-after-leaving");
}

// Fought by taps to the fourth flag of the second chapter; the map stays on the third, and the marker over
// the open flag stands clear of the hidden stage's tip.
TEST_F(TextsPlayedAgain, TheOpenFlagsMarkerStandsClearOfTheHiddenStagesTip) {
  loginAs(seasonedBeginner(1020021));
  game.enterCampaign();
  game.advance(1);
  winFlag(3);
  game.advance(1);
  const auto markers = shownNamed("openMarker");
  ASSERT_FALSE(markers.empty());
  const Rect tip = game.node("btnHiddenTip").worldBounds();
  for (const Node* marker : markers) {
    const Rect drawn = drawnBounds(*marker);
    EXPECT_FALSE(overlaps(drawn, tip))
        << "a marker at " << drawn.x << ", " << drawn.y << " lies under the tip";
  }
  picture("chapter-2-flag-4");
}

// A won challenge of a higher place pays nothing, and the sheet says which place was won instead.
TEST_F(TextsPlayedAgain, ALadderWinSaysWhichPlaceItWon) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_jingjichang0");
  game.waitFor("PvpRankMatchView");
  game.waitUntil([this] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  const int before = PvpRankMatch::Instance().getSelfPlayer()->getRank();
  game.tap("btnChallenge3");
  game.fightToTheEnd();
  game.readResult();
  const int after = PvpRankMatch::Instance().getSelfPlayer()->getRank();
  ASSERT_LT(after, before) << "the fight was not won, or won no place";
  EXPECT_EQ(game.textOf("noDrops"), _tr("result_rank_rise", {{"rank", after}, {"places", before - after}}));
  picture("ladder-win");
}

// The limited-time draw's free mark follows only whether its free draw is due, also while the draw is still
// closed to the player, and it stands clear of the ticker above the button.
TEST_F(TextsPlayedAgain, TheLimitedDrawsFreeMarkShowsWhenDueAndClearOfTheTicker) {
  struct Case {
    int level;
    bool drewJustNow;
  };
  for (const auto [level, drewJustNow] : {Case{1, false}, Case{10, false}, Case{10, true}}) {
    SCOPED_TRACE(fmt::format("level {}, drew just now {}", level, drewJustNow));
    if (game.isStarted()) game.close();
    loginAs(players::fresh().atLevel(level).with([drewJustNow](standin::Player& player) {
      if (drewJustNow) player.state().set_last_free_great_draw_time(player.game().clock().now());
    }));
    game.advance(8);
    support::tapBuilding(game, "sprite_dianjiangtai0");
    game.waitFor("LotteryView", 2);
    EXPECT_EQ(game.shows("spriteFlashSaleFree"), !drewJustNow);
    if (!drewJustNow) {
      const Rect mark = game.node("spriteFlashSaleFree").worldBounds();
      EXPECT_FALSE(overlaps(mark, game.node("noticeBg").worldBounds())) << "the mark runs over the ticker";
      EXPECT_THAT(whatCovers(game.node("labelFlashSaleFree")), testing::IsEmpty());
      picture(fmt::format("draw-hall-level-{}", level));
    }
  }
}

// Each week's band has a strip of four cells; a band of three rewards shows the empty frame in the fourth,
// and only there.
TEST_F(TextsPlayedAgain, AWeeksBandOfThreeRewardsShowsAnEmptyFourthCell) {
  loginAs(players::veteran());
  game.tap("menu_liveness");
  game.advance(0.8);
  const Rect panel = game.node<LivenessView>("LivenessView").dayPage().getContentRect();
  const engine::Vec2 middle(panel.x + 80, panel.center().y);
  game.drag(middle, middle - engine::Vec2(100, 0));
  game.advance(1);
  const engine::SpriteFrame empty("#home_huoyuedukuang.png");
  const auto frames = support::sight::shownNodes([&empty](const Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->frame() == empty;
  });
  const auto bands = Liveness::getWeekBonusInfo();
  ASSERT_GE(bands.size(), 4u);
  int emptyCells = 0, bandsOfThree = 0;
  for (int band = 0; band < 4; ++band) {
    emptyCells += std::max(0, 4 - static_cast<int>(bands[band].bonus.size()));
    bandsOfThree += bands[band].bonus.size() == 3;
  }
  EXPECT_GT(bandsOfThree, 0);
  EXPECT_EQ(std::ssize(frames), emptyCells);
  // The coins and the gold stand on the tiles of their grades, and look nothing like the empty cells.
  const engine::SpriteFrame slot("#tile_empty.png");
  EXPECT_THAT(support::sight::shownNodes([&slot](const Node& node) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
                return sprite && sprite->frame() == slot;
              }),
              testing::IsEmpty());
  EXPECT_EQ(shownNamed("band_1").size(), 1u);
  picture("liveness-week");
}

// The assist bonus is the award of one assist times the assists counted, so none counted reads 0.
TEST_F(TextsPlayedAgain, TheTowersAssistBonusCountsTheAssistsMade) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_tongtianta0");
  game.waitFor("BableView");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  game.tap("btnBonus");
  game.waitFor("BablePop");
  EXPECT_EQ(game.serverPlayer().state().bable_info().help_friend_count(), 0);
  EXPECT_EQ(game.textOf("labelAssistAmount"), "0");
  EXPECT_FALSE(game.node<engine::Button>("btnAssistClaim").isEnabled());
  picture("tower-bonus");
}

// The gold packs show the money picture on a ground of their own, large enough to fill the slot as the VIP
// cards' medals do.
TEST_F(TextsPlayedAgain, TheRechargeListsGoldPacksFillTheirSlots) {
  loginAs(players::veteran());
  game.advance(8);
  game.tap("btnHomeRecharge");
  game.waitFor("ShopPayView", 2);
  game.advance(1);
  const auto pictures = shownNamed("sprSaleItem");
  ASSERT_GE(pictures.size(), 3u);
  const engine::SpriteFrame money = _resFrame(resource_icon::kMoney);
  int golds = 0;
  for (const Node* goods : pictures) {
    EXPECT_GE(goods->worldBounds().width, 70) << support::sight::describe(*goods);
    const auto* sprite = dynamic_cast<const engine::Sprite*>(goods);
    if (!sprite || sprite->frame() != money) continue;
    ++golds;
    const Node* ground = goods->parent()->find("goldGround");
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->isVisible());
    EXPECT_TRUE(ground->worldBounds().contains(goods->worldBounds().center()));
  }
  EXPECT_GT(golds, 0) << "no gold pack shows the money picture";
  picture("recharge");
}

// A card's head in a drop is drawn at two thirds, inside its frame.
TEST_F(TextsPlayedAgain, ACardsHeadInADropIsDrawnAtTwoThirds) {
  loginAs(players::veteran());
  const int card = game.serverPlayer().state().card().card(0).config_id();
  auto& drop = *runningScene().add<DropItemView>(card);
  drop.setPosition({320, 480});
  const auto heads = support::sight::shownNodes([&drop](const Node& node) {
    return dynamic_cast<const engine::Sprite*>(&node) && node.scaleX() != 1 &&
           support::sight::enclosing<DropItemView>(&node) == &drop;
  });
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_FLOAT_EQ(heads.front()->scaleX(), 0.66f);
  picture("drop-card-head");
}

}  // namespace
}  // namespace client
