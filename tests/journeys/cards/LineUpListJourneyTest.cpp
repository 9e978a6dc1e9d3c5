#include "client/config/AllConfig.h"
#include "client/model/Navigator.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/line_up/CardFormationListItemView.h"
#include "client/view/notice/NoticeView.h"
#include "config/card.pb.h"
#include "journeys/cards/LineUpListJourney.h"
#include "protocol/formation_state.pb.h"
#include "support/driver/Sight.h"

namespace client {
namespace {

// The veteran's second attack formation holds every card it owns, far past its leadership.
players::Preset withCrowdedSecondFormation() {
  return players::veteran().with([](standin::Player& player) {
    auto& formation = *player.state().mutable_battle()->add_battle();
    formation.set_id(proto::BATTLE_INDEX_NORMAL_2);
    int cell = 4;
    for (const auto& card : player.state().card().card()) {
      auto& place = *formation.add_cards();
      place.set_card(card.id());
      place.set_pos(cell++);
      if (cell > 15) break;
    }
    formation.mutable_cards(0)->set_leader(1);
  });
}

TEST_F(LineUpListJourney, TheLineUpIsDressedReloadedAndItsIdleCardsFiltered) {
  openList(withCrowdedSecondFormation());
  EXPECT_EQ(list().getListType(), CardFormationListView::kLineUpTab);
  EXPECT_TRUE(showsNormalCost());
  EXPECT_FALSE(showsRedCost());
  picture("line-up-list");

  game.tap("btnDress");
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the dressing");
  picture("line-up-dressed");

  // Loading a formation that costs more than the leadership turns the cost red at once.
  game.tap("btnLoad");
  game.advance(0.6);
  picture("line-up-load-formation");
  game.tap("BATTLE_INDEX_NORMAL_2");
  game.advance(0.6);
  EXPECT_EQ(BattleFormation::Instance().getCurrentAttackBattleFormationIdx(), proto::BATTLE_INDEX_NORMAL_2);
  EXPECT_TRUE(showsRedCost());
  EXPECT_FALSE(showsNormalCost());
  picture("line-up-other-formation");
}

TEST_F(LineUpListJourney, TheIdleTabIsFilteredByGradeAndCountry) {
  openList(players::veteran());
  game.tap("btnIdle");
  game.advance(0.5);
  const CardList idle = list().getShownCards();
  ASSERT_FALSE(idle.empty());
  picture("line-up-idle");

  game.tap("btnFilter");
  game.advance(0.6);
  const int grade = idle.front()->getMaxGrade();
  game.tap("level_button_" + std::to_string(grade));
  game.tap("country_button_" + std::to_string(idle.front()->getCountry()));
  picture("line-up-filter");
  game.tap("btnConfirm");
  game.advance(0.5);
  for (const auto& card : list().getShownCards()) {
    EXPECT_EQ(card->getMaxGrade(), grade);
    EXPECT_EQ(card->getCountry(), idle.front()->getCountry());
  }
  EXPECT_FALSE(list().getShownCards().empty());
  picture("line-up-idle-filtered");

  game.tap("btnClose");
  game.waitForHome();
}

// The filter's groups: an all choice gives way to any other, and turns the others off when it comes back on.
TEST_F(LineUpListJourney, TheFilterTogglesEachGroupAndATabChangeDropsIt) {
  openList(players::veteran());
  game.tap("btnIdle");
  game.advance(0.5);
  const CardList idle = list().getShownCards();
  ASSERT_FALSE(idle.empty());
  const auto marked = [this](const std::string& group, std::vector<int> choices) {
    std::vector<int> on;
    for (const int choice : choices)
      if (game.shows(group + std::to_string(choice))) on.push_back(choice);
    return on;
  };
  const auto tapStars = [this](std::initializer_list<int> choices) {
    for (const int choice : choices) game.tap("level_button_" + std::to_string(choice));
    game.advance(0.1);
  };
  const std::vector<int> stars{0, 1, 2, 3, 4, 5};

  game.tap("btnFilter");
  game.advance(0.6);
  EXPECT_EQ(marked("sprite_level_", stars), std::vector{0});
  tapStars({5, 3});
  EXPECT_EQ(marked("sprite_level_", stars), (std::vector{3, 5}));
  tapStars({3});
  EXPECT_EQ(marked("sprite_level_", stars), std::vector{5});
  tapStars({2, 0});
  EXPECT_EQ(marked("sprite_level_", stars), std::vector{0}) << "the all choice turns the others off";
  tapStars({0});
  EXPECT_TRUE(marked("sprite_level_", stars).empty()) << "an all choice that is on turns off";
  game.tap("btnConfirm");
  game.advance(0.5);
  EXPECT_EQ(list().getShownCards(), idle) << "nothing chosen is the same as all";

  game.tap("btnFilter");
  game.advance(0.6);
  EXPECT_EQ(marked("sprite_level_", stars), std::vector{0}) << "each filter starts from all";
  const int grade = idle.front()->getMaxGrade();
  tapStars({grade});
  game.tap("btnConfirm");
  game.advance(0.5);
  CardList kept;
  for (const auto& card : idle)
    if (card->getMaxGrade() == grade) kept.push_back(card);
  EXPECT_EQ(list().getShownCards(), kept);

  game.tap("btnLineUp");
  game.advance(0.3);
  game.tap("btnIdle");
  game.advance(0.3);
  EXPECT_EQ(list().getShownCards(), idle) << "a tab change drops the filter";
}

// The battle line of a card is its species' row: 1 the front, 2 the back.
int lineOf(const Card& card) {
  const auto* species = AllConfig::unittype().find(card.getSpecies());
  return species ? species->atk_type() : 0;
}

// Each filter keeps the idle cards that pass all its groups, in the list's order; an empty result is an empty
// list, not the whole one.
TEST_F(LineUpListJourney, TheIdleTabIsFilteredByBattleLineWithGradesAndCountries) {
  openList(players::veteran());
  game.tap("btnIdle");
  game.advance(0.5);
  const CardList idle = list().getShownCards();
  ASSERT_FALSE(idle.empty());
  struct Case {
    std::vector<int> stars, lines, countries;
  };
  const Case cases[] = {{{}, {1}, {}}, {{}, {2}, {}}, {{3, 4}, {1}, {}}, {{}, {2}, {1, 4}}, {{}, {1, 2}, {}}};
  for (const auto& [stars, lines, countries] : cases) {
    game.tap("btnFilter");
    game.advance(0.6);
    for (const int star : stars) game.tap("level_button_" + std::to_string(star));
    for (const int line : lines) game.tap("position_button_" + std::to_string(line));
    for (const int country : countries) game.tap("country_button_" + std::to_string(country));
    if (lines == std::vector{1} && stars.empty()) picture("line-up-filter-front");
    game.tap("btnConfirm");
    game.advance(0.5);
    const auto accepts = [](const std::vector<int>& accepted, int value) {
      return accepted.empty() || std::ranges::count(accepted, value) > 0;
    };
    CardList kept;
    for (const auto& card : idle) {
      if (accepts(stars, card->getMaxGrade()) && accepts(lines, lineOf(*card)) &&
          accepts(countries, card->getCountry()))
        kept.push_back(card);
    }
    EXPECT_EQ(list().getShownCards(), kept) << lines.front() << " with " << stars.size() << " grades";
    if (lines == std::vector{1} && stars.empty()) {
      EXPECT_FALSE(kept.empty());
      picture("line-up-idle-front");
    }
  }
}

// The editor's field reaches down across the ticker's band, so the strip keeps out of sight while it shows
// and comes back with the line-up.
TEST_F(LineUpListJourney, TheAdjustButtonOpensTheEditorWithItsWholeField) {
  openList(players::veteran());
  const NoticeView& ticker = runningScene().getNoticeView();
  game.tap("btnAdjust");
  game.advance(1);
  ASSERT_TRUE(navigator().isOn(ControllerType::BATTLE_FORMATION_CONTROLLER));
  EXPECT_TRUE(ticker.isCovered());
  picture("line-up-editor");
  game.tap("btnLeaveFormation");
  game.advance(0.5);
  ASSERT_TRUE(navigator().isOn(ControllerType::PLAY_STATES_CONTROLLER));
  game.tap("btnClose");
  game.advance(0.5);
  EXPECT_FALSE(ticker.isCovered()) << "the line-up and the editor have both let the strip go";
}

// The line-up's board and the card's detail reach down across the ticker's band, and so do the popups that
// lie on them: a notice that passes meanwhile runs across none of them, and shows again in the city.
TEST_F(LineUpListJourney, APassingNoticeRunsAcrossNoBoardOfTheLineUp) {
  openList(players::veteran());
  const NoticeView& ticker = runningScene().getNoticeView();
  game.server.announce(
      "今晚八点，世界首领降临，诸位主公速来讨伐！各路英雄齐聚洛阳，共破强敌！各路英雄齐聚洛阳。");
  game.advance(1);
  const auto expectUnseen = [&](const std::string& board, const std::string& name) {
    EXPECT_TRUE(game.shows(board)) << name;
    EXPECT_TRUE(ticker.isCovered()) << name;
    EXPECT_FALSE(game.shows("noticeText")) << name;
    EXPECT_FALSE(game.shows("noticeText") && support::sight::isDrawnAbove(ticker, game.node(board))) << name;
    picture("notice-under-" + name);
  };
  expectUnseen("CardFormationListView", "line-up");
  game.tap("btnLoad");
  game.advance(0.6);
  expectUnseen("BattleFormationListView", "load-formation");
  game.tapAt({5, 5});
  game.advance(0.6);

  game.tap("lineUpItem1");
  game.advance(0.6);
  expectUnseen("CardFormationDetailView", "card-detail");
  game.tapAt({320, runningScene().size().height * 0.7f});
  game.advance(0.6);
  expectUnseen("CardFormationPropertyView", "card-sheet");
  game.tap("closeHandler");
  game.advance(0.3);
  game.tap("closeMenuItem");
  game.advance(0.6);

  game.tap("btnIdle");
  game.advance(0.5);
  game.tap("btnFilter");
  game.advance(0.6);
  expectUnseen("GeneralSelectView", "filter");
  game.tap("btnConfirm");
  game.advance(0.5);

  game.tap("btnClose");
  game.waitUntil([&] { return game.shows("noticeText"); }, 3, "the notice in the city");
  EXPECT_FALSE(ticker.isCovered());
}

// A slot that no level names is left undecided, with neither lock nor add marker; a card opens it.
TEST_F(LineUpListJourney, ASlotThatNoLevelNamesOpensWithACard) {
  openList(players::veteran());
  auto slot = engine::make<CardFormationListItemView>();
  slot->setIndex(9);
  EXPECT_EQ(slot->getLocked(), std::nullopt);
  EXPECT_FALSE(slot->find("spriteLockIcon")->isVisible());
  EXPECT_FALSE(slot->find("iconAddCard")->isVisible());
  slot->setCard(package().getAllCards().front());
  EXPECT_EQ(slot->getLocked(), false);
  slot->setCard(nullptr);
  EXPECT_TRUE(slot->find("iconAddCard")->isVisible()) << "emptied again, it is an open slot";
}

}  // namespace
}  // namespace client
