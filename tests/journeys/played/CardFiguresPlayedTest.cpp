#include <cmath>
#include <string>

#include "client/model/item/Card.h"
#include "client/model/item/CardPropertyDef.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/journey/City.h"

namespace client {
namespace {

bool roundsUp(double figure) { return figure - std::floor(figure) >= 0.5; }

TEST_F(PlayedFindingsJourney, OneCardShowsTheSameFiguresInTheLevelUpAndTheSurmount) {
  support::openFirstCardDetail(game, players::veteran());
  const auto shown = [this] { return game.find<CardFormationDetailView>()->getCurrentShowCard(); };
  // A card whose attack or hit points lie nearer the next whole number, where rounding and cutting differ.
  for (int swipe = 0; swipe < 6 && !roundsUp(shown()->getAttack()) && !roundsUp(shown()->getHp()); ++swipe) {
    game.drag({320, runningScene().size().height * 0.7f}, {120, runningScene().size().height * 0.7f});
    game.advance(0.5);
  }
  const CardPtr card = shown();
  ASSERT_TRUE(roundsUp(card->getAttack()) || roundsUp(card->getHp())) << "no card of the line-up rounds up";
  const std::string attack = std::to_string(card->getPropertyByType(k_property_atk_fix).value);
  const std::string hp = std::to_string(card->getPropertyByType(k_property_hp_fix).value);

  game.tap("btnAddCardExp");
  game.advance(0.6);
  EXPECT_EQ(game.textOf("labelBeforeAtk"), attack);
  EXPECT_EQ(game.textOf("labelBeforeHp"), hp);
  picture("figures-level-up");
  game.tap("closeMenuItem");
  game.advance(0.5);

  game.tap("btnAddStar");
  game.advance(0.6);
  EXPECT_EQ(game.textOf("info1_atk1"), attack);
  EXPECT_EQ(game.textOf("info1_hp1"), hp);
  picture("figures-surmount");
  game.tap("bn_close");
  game.advance(0.5);

  // The skill's damage follows from the same attack on the detail and in the skill's popup.
  picture("figures-detail");
  game.tap("btnAddSkillExp");
  game.advance(0.6);
  picture("figures-skill-up");
}

}  // namespace
}  // namespace client
