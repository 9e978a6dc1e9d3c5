#include <tuple>

#include "client/framework/Localization.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/item/Props.h"
#include "client/model/item/Skill.h"
#include "client/model/player/Player.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/enhance/CardSkillUpView.h"
#include "config/card.pb.h"
#include "journeys/enhance/SkillUpJourney.h"
#include "schema/AllConfig.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"

namespace client {
namespace {

constexpr int kFirstBook = 21001001;

const proto::Card& serverCard(support::Game& game, int id) {
  for (const auto& card : game.serverPlayer().state().card().card())
    if (card.id() == id) return card;
  throw std::logic_error("no such card on the server");
}

int64_t serverBooks(support::Game& game, int configId) {
  int64_t count = 0;
  for (const auto& item : game.serverPlayer().state().item().item())
    if (item.type_id() == configId) count += item.count();
  return count;
}

CardSkillUpView& popup(support::Game& game) {
  auto* view = game.find<CardSkillUpView>();
  if (!view) throw std::logic_error("the skill-up popup is not shown");
  return *view;
}

TEST_F(ImprovementJourneySkillUp, BooksAreChosenByTapAndHoldTakenBackAndSpentOnTheSkill) {
  openDetail();
  const int cardId = detail().getCurrentShowCard()->getId();
  const int64_t before = experienceOf(cardId);
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  ASSERT_NE(game.find<CardSkillUpView>(), nullptr);
  picture("skill-up-popup");
  const int held = popup(game).books().held(1);
  ASSERT_GE(held, 6);

  // A tap chooses one on release; a hold chooses one every 0.3 s and its release adds none.
  game.tapAt(bookSpot("node_bookContainer", 1));
  EXPECT_EQ(popup(game).books().chosen(1), 1);
  // The finger rests 0.4 s more before it lifts: 0.95 s in all.
  game.drag(bookSpot("node_bookContainer", 1), bookSpot("node_bookContainer", 1), 0.55);
  EXPECT_EQ(popup(game).books().chosen(1), 4);
  EXPECT_TRUE(game.shows("bn_reduce1"));
  EXPECT_FALSE(game.shows("bn_reduce2"));
  game.tap("bn_reduce1");
  EXPECT_EQ(popup(game).books().chosen(1), 3);
  // Sliding off the column stops the hold.
  game.drag(bookSpot("node_bookContainer", 2), bookSpot("node_bookContainer", 4), 1.0);
  EXPECT_EQ(popup(game).books().chosen(2), 0);
  picture("skill-up-popup-chosen");

  const int64_t gained = popup(game).books().gained();
  game.tap("bn_skillup");
  game.advance(3);
  EXPECT_EQ(experienceOf(cardId), before + gained);
  EXPECT_EQ(serverCard(game, cardId).skill_experience(), before + gained);
  EXPECT_EQ(popup(game).books().held(1), held - 3);
  EXPECT_EQ(popup(game).books().chosen(1), 0);
  EXPECT_FALSE(popup(game).isMasked());
  picture("skill-up-popup-raised");

  // Sending with nothing chosen says so and sends nothing.
  game.tap("bn_skillup");
  EXPECT_TRUE(game.showsText(_tr("no_skill_books")));
  game.tap("bn_close");
  game.advance(0.5);
  EXPECT_EQ(game.find<CardSkillUpView>(), nullptr);
}

// Books short of the next level preview the level the skill has; books that reach two levels run the bar up
// twice after the reply, and the current level beside it counts each level on its way.
TEST_F(ImprovementJourneySkillUp, TwoLevelsGainedAreCountedOneByOneAsTheBarRuns) {
  // A grade up and some levels up, so that the skill has room for two levels.
  openDetail(players::veteran().with([](standin::Player& player) {
    for (auto& card : *player.state().mutable_card()->mutable_card()) {
      const auto& unit = schema::AllConfig::unit().at(card.config_id());
      const auto* raised = schema::AllConfig::unit().find(card.config_id() + 1);
      if (raised && raised->unit_root() == unit.unit_root()) card.set_config_id(raised->id());
      standin::addExperience(card, 50000);
      card.set_skill_experience(0);
    }
  }));
  const int cardId = detail().getCurrentShowCard()->getId();
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  const Skill& skill = *package().getCardById(cardId)->getSkill();
  const int level = skill.getLevel();
  ASSERT_GE(skill.getMaxLevel(), level + 2);
  const auto previewed = [&] {
    return skill.getLevelByExp(skill.getExperience() + popup(game).books().gained());
  };
  const auto levelText = [](int shown) { return "Lv. " + std::to_string(shown); };

  game.tapAt(bookSpot("node_bookContainer", 1));
  ASSERT_EQ(popup(game).books().chosen(1), 1);
  ASSERT_EQ(previewed(), level) << "the smallest book reaches no level";
  EXPECT_EQ(game.textOf("label_nextLevel"), levelText(level));
  for (int slot = 5; slot >= 1 && previewed() < level + 2; --slot) {
    while (previewed() < level + 2 && popup(game).books().chosen(slot) < popup(game).books().held(slot))
      game.tapAt(bookSpot("node_bookContainer", slot));
  }
  const int reached = previewed();
  ASSERT_GE(reached, level + 2);
  EXPECT_EQ(game.textOf("label_nextLevel"), levelText(reached));

  game.tap("bn_skillup");
  std::vector<std::string> shown{game.textOf("label_curLevel")};
  for (int frame = 0; frame < 100; ++frame) {
    game.advance(0.05);
    if (shown.back() != game.textOf("label_curLevel")) shown.push_back(game.textOf("label_curLevel"));
  }
  std::vector<std::string> expected;
  for (int step = level; step <= reached; ++step) expected.push_back(levelText(step));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(popup(game).books().gained(), 0) << "the books are reset once the bar has run";
}

// Spending the last books of a grade leaves no minus button for it.
TEST_F(ImprovementJourneySkillUp, UsingUpAGradeHidesItsMinusButton) {
  openDetail(players::veteran().with([](standin::Player& player) {
    const int64_t held = player.treasury().balance(standin::Reward::Kind::Item, kFirstBook);
    if (!player.treasury().spend(standin::Reward::item(kFirstBook, held - 2)))
      throw std::logic_error("books");
  }));
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  ASSERT_EQ(popup(game).books().held(1), 2);
  game.tapAt(bookSpot("node_bookContainer", 1));
  game.tapAt(bookSpot("node_bookContainer", 1));
  game.tapAt(bookSpot("node_bookContainer", 1));
  EXPECT_EQ(popup(game).books().chosen(1), 2);
  game.tap("bn_skillup");
  game.advance(3);
  EXPECT_EQ(popup(game).books().held(1), 0);
  EXPECT_FALSE(game.shows("bn_reduce1"));
}

// A skill at its cap chooses nothing, by tap or by hold, and says why each time.
TEST_F(ImprovementJourneySkillUp, ASkillAtItsCapTakesNoBooks) {
  openDetail(players::veteran().with([](standin::Player& player) {
    for (auto& card : *player.state().mutable_card()->mutable_card()) card.set_skill_experience(100000000);
  }));
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  game.tapAt(bookSpot("node_bookContainer", 3));
  EXPECT_TRUE(game.showsText(_tr("is max skill level")));
  game.drag(bookSpot("node_bookContainer", 3), bookSpot("node_bookContainer", 3), 0.5);
  EXPECT_EQ(popup(game).books().chosen(3), 0);
  game.tap("bn_skillup");
  EXPECT_TRUE(game.showsText(_tr("no_skill_books")));
}

// The server's refusal toasts its reason, and the books stay chosen for another try. A touch that begins on
// the frame and is dragged beside it closes the popup.
TEST_F(ImprovementJourneySkillUp, ARefusedSkillUpKeepsTheChoiceAndADragOffTheFrameCloses) {
  openDetail();
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  game.tapAt(bookSpot("node_bookContainer", 2));
  // The server spends the coins elsewhere; the client has not heard of it.
  game.editPlayer([](standin::Player& player) { player.common().set_coin(0); });
  game.tap("bn_skillup");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("not enough coin")));
  EXPECT_EQ(popup(game).books().chosen(2), 1);
  EXPECT_FALSE(popup(game).isMasked());

  // By the skill's name, where no control takes the touch.
  const engine::Rect frame = game.node<engine::Node>("sprite9_bg").worldBounds();
  const engine::Vec2 inside{frame.x + frame.width / 2, frame.y + frame.height - 80};
  game.drag(inside, {inside.x, 10});
  game.advance(0.3);
  EXPECT_EQ(game.find<CardSkillUpView>(), nullptr);
}

// The popup may be closed while the reply is on its way: the reply still counts, once.
TEST_F(ImprovementJourneySkillUp, AReplyThatComesAfterThePopupHasClosedIsAppliedOnce) {
  openDetail();
  const int cardId = detail().getCurrentShowCard()->getId();
  const int64_t before = experienceOf(cardId);
  const int64_t coins = player().getCoin();
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  const int held = popup(game).books().held(2);
  game.tapAt(bookSpot("node_bookContainer", 2));
  game.tapAt(bookSpot("node_bookContainer", 2));
  // Experience beyond the skill's cap is lost.
  const int64_t reached = std::min(before + popup(game).books().gained(),
                                   SkillBooks::capExperience(*detail().getCurrentShowCard()->getSkill()));
  ASSERT_GT(reached, before);

  game.server.holdReplies();
  game.tap("bn_skillup");
  // The mask lifts after six seconds, and the close button works beneath it anyway.
  game.advance(6.5);
  game.tap("bn_close");
  game.advance(0.5);
  ASSERT_EQ(game.find<CardSkillUpView>(), nullptr);
  game.server.releaseReplies();
  game.advance(1);

  EXPECT_EQ(experienceOf(cardId), reached);
  EXPECT_EQ(serverCard(game, cardId).skill_experience(), reached);
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  EXPECT_LT(player().getCoin(), coins);
  const auto books = package().getPropsByConfigId(kFirstBook + 1);
  EXPECT_EQ(books ? books->getCount() : 0, held - 2);
  EXPECT_EQ(serverBooks(game, kFirstBook + 1), held - 2);
}

// Reached as the daily-activity page reaches it: no card, and nothing to do but pick one.
TEST_F(ImprovementJourneySkillUp, TheSkillUpScreenPicksItsCardRaisesItsSkillAndLeadsBackToTheCity) {
  openSkillUpScreen();
  EXPECT_EQ(gameData().lastViewType().type, ViewType::enhance_skillup);
  EXPECT_EQ(controller().currentScreen(), LevelUpController::kSkillUpScreen);
  EXPECT_EQ(skillUpScreen().card(), nullptr);
  EXPECT_TRUE(game.shows("node_readme"));
  EXPECT_FALSE(game.shows("node_skillInfo"));
  game.tap("bn_startSkillUp");
  EXPECT_TRUE(game.showsText(_tr("please select card")));
  picture("skill-up-screen-empty");

  game.tap("bn_selectHero");
  game.advance(1);
  ASSERT_NE(game.find<CardListView>(), nullptr);
  EXPECT_EQ(picker().getIsUsedFor(), CardListType::SKILL_UP);
  picture("picker-skill-up");
  ASSERT_FALSE(rows().empty());
  const CardPtr card = rows()[0]->getCard();
  tapRow(rows()[0]);
  game.advance(0.6);
  ASSERT_EQ(skillUpScreen().card(), card);
  EXPECT_FALSE(game.shows("node_readme"));
  // With a card shown, the slot does nothing.
  game.tap("bn_selectHero");
  game.advance(0.5);
  EXPECT_EQ(game.find<CardListView>(), nullptr);
  picture("skill-up-screen-card");
  // Help points at the card, a book and the start button, and goes at a tap.
  game.tap("btnHelp");
  game.advance(0.5);
  ASSERT_NE(game.find<HelpView>(), nullptr);
  picture("skill-up-screen-help");
  // The books' bubble points at the second book: of the five, that one lies nearest one of the arrows.
  {
    const auto nearestBookTo = [&](engine::Vec2 point) {
      int nearest = 0;
      float shortest = 0;
      for (int book = 1; book <= 5; ++book) {
        const engine::Vec2 apart =
            game.node("sprite_book" + std::to_string(book)).worldBounds().center() - point;
        const float distance = apart.x * apart.x + apart.y * apart.y;
        if (nearest == 0 || distance < shortest) std::tie(nearest, shortest) = std::tuple(book, distance);
      }
      return nearest;
    };
    std::vector<int> pointedAt;
    for (const engine::Node* arrow :
         support::sight::shownNodes([](const engine::Node& node) { return node.name() == "helpArrow"; }))
      pointedAt.push_back(nearestBookTo(arrow->worldBounds().center()));
    EXPECT_THAT(pointedAt, testing::Contains(2));
  }
  game.tapAt({320, 480});
  game.advance(0.5);
  EXPECT_EQ(game.find<HelpView>(), nullptr);

  const int64_t before = experienceOf(card->getId());
  // A tap chooses one on release; a hold chooses one every 0.4 s.
  game.tapAt(bookSpot("node_bookContainer", 1));
  EXPECT_EQ(skillUpScreen().books().chosen(1), 1);
  // With the finger's rest before it lifts, 0.9 s in all.
  game.drag(bookSpot("node_bookContainer", 1), bookSpot("node_bookContainer", 1), 0.5);
  EXPECT_EQ(skillUpScreen().books().chosen(1), 3);
  EXPECT_TRUE(game.shows("bn_reduce1"));
  picture("skill-up-screen-chosen");
  const int64_t reached =
      std::min(before + skillUpScreen().books().gained(), SkillBooks::capExperience(*card->getSkill()));
  game.tap("bn_startSkillUp");
  EXPECT_TRUE(skillUpScreen().isBusy());
  game.advance(1);
  picture("skill-up-screen-raising");
  game.waitUntil([&] { return !skillUpScreen().isBusy() && skillUpScreen().books().chosen(1) == 0; }, 20,
                 "the skill-up to end");
  EXPECT_EQ(experienceOf(card->getId()), reached);
  EXPECT_EQ(serverCard(game, card->getId()).skill_experience(), reached);
  EXPECT_FALSE(game.shows("bn_reduce1"));
  picture("skill-up-screen-raised");

  // Back leads to the city, with the daily-activity panel that was left open.
  game.tap("btnBack");
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  EXPECT_EQ(gameData().lastViewType().type, ViewType::home);
  EXPECT_EQ(Enhance::Instance().getSkillCard(), nullptr);
}

// While skill-up is shut the screen stays as it was, with the feature's reason, and the entry is kept.
TEST_F(ImprovementJourneySkillUp, TheSkillUpScreenStaysShutUntilItsFeatureOpens) {
  game.loginAs(players::fresh());
  game.advance(1);
  runningScene().getDisplayContainer().removeAllChildren();
  ASSERT_FALSE(gameData().checkSystemOpenCondition(Feature::SkillUp, false));
  navigator().go(route::LevelUp{route::LevelUp::Tab::SkillUp});
  game.advance(0.5);
  EXPECT_EQ(game.find<SkillUpView>(), nullptr);
  EXPECT_FALSE(controller().currentScreen());
  EXPECT_EQ(gameData().lastViewType().type, ViewType::enhance_skillup);
}

// The back stack's entry brings a new screen without a card, and stays the one entry of its kind.
TEST_F(ImprovementJourneySkillUp, TheBackEntryReopensTheScreenWithoutACard) {
  openSkillUpScreen();
  game.tap("bn_selectHero");
  game.advance(1);
  tapRow(rows()[0]);
  game.advance(0.6);
  ASSERT_NE(skillUpScreen().card(), nullptr);
  // On the screen, the server's refusal floats its text and frees the start button.
  game.editPlayer([](standin::Player& player) { player.common().set_coin(0); });
  game.tapAt(bookSpot("node_bookContainer", 1));
  game.tap("bn_startSkillUp");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("not enough coin")));
  EXPECT_FALSE(skillUpScreen().isBusy());
  game.tap("bn_source");
  game.advance(1);
  ASSERT_TRUE(navigator().isOn(ControllerType::SCENARIO_CONTROLLER));
  game.tap("btnBack");
  game.advance(1);
  ASSERT_TRUE(navigator().isOn(ControllerType::LEVELUP_CONTROLLER));
  EXPECT_EQ(skillUpScreen().card(), nullptr);
  EXPECT_EQ(gameData().lastViewType(), (BackStack::Entry{ViewType::enhance_skillup, {}}));
}

}  // namespace
}  // namespace client
