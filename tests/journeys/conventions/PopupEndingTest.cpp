#include <string>
#include <vector>

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "engine/scene/Director.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {
namespace {

// Beside every board: the bottom left corner of the screen.
constexpr engine::Vec2 kBeside{6, 30};

class PopupEnding;

// A popup, how its rules end it, how dark its backdrop is, and the taps that open it.
struct EndingCase {
  std::string popup;
  bool closesOnTapBeside = true;
  int dim = 170;
  void (PopupEnding::*open)() = nullptr;
};
void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.popup; }

class PopupEnding : public support::Journey, public testing::WithParamInterface<EndingCase> {
public:
  // The idle tab's filter on the line-up list.
  void openFilter() {
    arrive();
    game.tap("menu_playState");
    game.waitFor("CardFormationListView", 2);
    game.advance(1);
    game.tap("btnIdle");
    game.advance(0.5);
    game.tap("btnFilter");
  }
  void openLadderRules() {
    openLadder();
    game.tap("ruleHandler");
  }
  void openLadderReports() {
    openLadder();
    game.tap("reportsHandler");
  }
  void openLadderRanking() {
    openLadder();
    game.tap("rankListHandler");
  }
  // The generals that the draw hall's right-hand draw may give.
  void openDrawPreview() {
    arrive();
    support::tapBuilding(game, "sprite_dianjiangtai0");
    game.waitFor("LotteryView", 2);
    game.advance(1);
    game.tap("rightPreviewBtn");
  }
  // The one-key work of the friend list.
  void openQuickWork() {
    arrive();
    support::tapBuilding(game, "sprite_haoyou0");
    game.waitFor("FrindMenuView", 2);
    game.advance(1);
    game.tap("bn_quickWork");
  }

private:
  void arrive() {
    game.loginAs(players::veteran());
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    runningScene().getDisplayContainer().removeAllChildren();
  }
  void openLadder() {
    arrive();
    support::tapBuilding(game, "sprite_jingjichang0");
    game.waitFor("PvpRankMatchView");
    game.waitUntil([this] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
};

using J = PopupEnding;
const std::vector<EndingCase> kCases = {
    // Confirm or close ends the filter.
    {"GeneralSelectView", false, 190, &J::openFilter},
    // The ladder's report list and rules end by their close buttons alone.
    {"PvpRankMatchReportView", false, 168, &J::openLadderReports},
    {"PvpRankMatchRuleView", false, 168, &J::openLadderRules},
    {"LotteryPreview", false, 200, &J::openDrawPreview},
    // The one-key work stays until its return or its confirm.
    {"QuickWork", false, 200, &J::openQuickWork},
    // Rules that say nothing of a tap beside keep the popups' usual way.
    {"HomeRankView", true, 170, &J::openLadderRanking},
};

TEST_P(PopupEnding, ATapBesideTheBoardEndsOnlyWhatItsRulesLet) {
  const EndingCase& row = GetParam();
  (this->*row.open)();
  game.waitFor(row.popup, 2);
  game.advance(0.6);
  game.picture("conventions/" + row.popup);
  const engine::Node* backdrop = game.node(row.popup).find("layer_mask");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->opacity(), row.dim);

  game.tapAt(kBeside);
  game.advance(0.5);
  EXPECT_EQ(game.shows(row.popup), !row.closesOnTapBeside);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupEnding, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EndingCase>& info) { return info.param.popup; });

}  // namespace
}  // namespace client
