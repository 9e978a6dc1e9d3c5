/*
 * Tests the line-up screen's logic without its views: which card is current and what the line-up
 * costs, how the battle ability change is floated, the card carousel, the attribute sheet's texts,
 * and combined skills with their partners. The fixture writes its own small config tables, so the
 * expected numbers follow from the rows here. Tests log in with a chosen formation and then ask
 * the model, while the carousel and sheet tests call plain functions that need no login.
 */
#include <fmt/format.h>

#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/item/Card.h"
#include "client/model/line_up/CardCarousel.h"
#include "client/model/line_up/CombineSkill.h"
#include "client/model/line_up/PlayStates.h"
#include "client/model/line_up/PropertySheet.h"
#include "client/model/package/Package.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Four generals of one grade, roots 1991 to 1994; the first has a combined skill with the other three.
class LineUp : public support::ModelTest {
protected:
  static constexpr int kLeader = 199101;
  static constexpr int kSkill = 991;

  // Rows that grow with the level have the ids 99001 to 99010, so level 5 is row 99005 with
  // str_fix 500. Units 199101 to 199401 share these tables and differ in root, name and lead cost.
  LineUp() {
    putRow<cfg::UnitTypeConfig>("id: 1 atk_revise: 10000 hp_revise: 10000");
    putRow<cfg::UnitInitDataConfig>("id: 99 dom_hp: 50000 str_atk: 20000 int_atk: 5000");
    for (int level = 1; level <= 10; ++level) {
      putRow<cfg::AttrTypeConfig>(fmt::format(
          "id: {} str_fix: {} int_fix: 50 dom_fix: 80 hp_fix: 1000 atk_fix: 35", 99000 + level, 100 * level));
    }
    putRow<cfg::CardSkillConfig>(
        "id: 9901 skill_name: '突击' skill_description: '%d1' card_value_rank: 98 d1: 'n1*10000+n2*5000'");
    for (int level = 1; level <= 10; ++level) {
      putRow<cfg::CardSkillFixConfig>(fmt::format("id: {} fix_value: 10 power_add: 100", 99000 + level));
      // total_exp is what the levels before this one took: level 1 needs 0 and level 3 needs 20.
      putRow<cfg::SkillExpConfig>(
          fmt::format("id: {0} skill_level: {0} skill_exp: 10 total_exp: {1}", level, 10 * (level - 1)));
    }
    const char* names[] = {"甲", "乙", "丙", "丁"};
    for (int root = 1991; root <= 1994; ++root) {
      // The lead cost is root - 1990, so the four generals cost 1, 2, 3 and 4. The cost test
      // relies on these sums.
      putRow<cfg::UnitConfig>(
          fmt::format("id: {}01 unit_root: {} unit_name: '{}' unit_type: 1 max_level: 10 "
                      "attr_type: 99 config: 99 skill: 9901 skill_level_max: 8 lead_cost: {}",
                      root, root, names[root - 1991], root - 1990));
      putRow<cfg::UnitGrownConfig>(fmt::format("id: {}01 str_grown: 10000 hit: 10000", root));
      putRow<cfg::JianghunConfig>(fmt::format("id: {}01 cost: 30 currency_type: 5 currency: 4", root));
    }
    // The loop has already written unit 199101. This row repeats its fields and adds the combined
    // skill with its three partners, so a change to the loop's fields belongs here too.
    putRow<cfg::UnitConfig>(
        "id: 199101 unit_root: 1991 unit_name: '甲' unit_type: 1 max_level: 10 attr_type: 99 config: 99 "
        "skill: 9901 skill_level_max: 8 lead_cost: 1 combined_skill: 991 activate_units: [1992, 1993, 1994]");
    // n1 to n3 hold the partners' roots, and their names fill the %s markers in that order.
    putRow<cfg::CardSkillConfig>(
        "id: 991 skill_name: '同心' skill_description: '与%s、%s、%s一同上阵，攻击提升。' "
        "buffs: [9910] n1: 1992 n2: 1993 n3: 1994");
    putRow<cfg::SkillBuffConfig>("id: 9910 buff_type: 77");
    // Cleared first, so that growth lines can come only from the three rows below. The first two
    // differ in percent_constant, which decides whether 250 reads as 2.5% or 250, and the third
    // has a buff type the skill does not use.
    clearTable<cfg::CombineSkillGrowConfig>();
    putRow<cfg::CombineSkillGrowConfig>(
        "id: 1 buff_type: 77 active_card_counts: 2 value_revise { array: [10, 250] } percent_constant: 1");
    putRow<cfg::CombineSkillGrowConfig>(
        "id: 2 buff_type: 77 active_card_counts: 3 value_revise { array: [10, 250] } percent_constant: 0");
    putRow<cfg::CombineSkillGrowConfig>(
        "id: 3 buff_type: 12 active_card_counts: 4 value_revise { array: [1, 9] }");
  }

  // Cards 1 to 4 are of the four generals; `lineUp` lists the ids standing in the attack formation.
  void logInWith(const std::vector<int>& lineUp, const std::string& more = {}) {
    std::string cards = "card {";
    for (int id = 1; id <= 4; ++id) cards += fmt::format("card {{ id: {} config_id: {}01 }}", id, 1990 + id);
    std::string formation = "battle { battle { id: BATTLE_INDEX_NORMAL_1";
    for (size_t index = 0; index < lineUp.size(); ++index) {
      // Places are numbered from 4 and the first id listed is the leader. For {3, 1}, card 3
      // stands at 4 as leader and card 1 at 5.
      formation +=
          fmt::format(" cards {{ card: {} pos: {} leader: {:d} }}", lineUp[index], 4 + index, index == 0);
    }
    logIn(cards + "}" + formation + "} }" + more);
  }

  static std::vector<int> ids(const CardList& cards) {
    std::vector<int> result;
    for (const auto& card : cards) result.push_back(card->getId());
    return result;
  }

  PlayStates states;
};

// The formation names card 3 first, yet the list comes back as 1, 3, so an index refers to the
// sorted list and not to the place in the formation. Without a second argument, or with true, the
// index is taken in the line-up; with false, in the cards outside it.
TEST_F(LineUp, TheCurrentCardFollowsItsPlaceInTheListOfItsKind) {
  logInWith({3, 1});
  EXPECT_THAT(ids(PlayStates::getBattleCards()), ElementsAre(1, 3));
  EXPECT_EQ(PlayStates::getCurrentCost(), 1 + 3);

  states.setCurrentShowCardByIdx(1);
  EXPECT_EQ(states.getCurrentShowCard()->getId(), 3);
  EXPECT_EQ(states.getCurrentShowCardIdx(), 1);
  states.setCurrentShowCardByIdx(0, false);
  EXPECT_EQ(states.getCurrentShowCardIdx(), 0);
  EXPECT_FALSE(states.getCurrentShowCard()->isInAttackFormation());

  // Past the end, and before the start: no card.
  states.setCurrentShowCardByIdx(8, true);
  EXPECT_EQ(states.getCurrentShowCard(), nullptr);
  EXPECT_EQ(states.getCurrentShowCardIdx(), -1);
  states.setCurrentShowCardByIdx(-1, false);
  EXPECT_EQ(states.getCurrentShowCardIdx(), -1);

  // A card in neither list, here one that works in a mine, keeps the place.
  states.setCurrentShowCardByIdx(1);
  package().getCardById(4)->setWorkState(proto::Card::MINE_WORK);
  package().sortingCards();
  states.setCurrentShowCard(package().getCardById(4));
  EXPECT_EQ(states.getCurrentShowCard()->getId(), 4);
  EXPECT_EQ(states.getCurrentShowCardIdx(), 1);
}

// A new PlayStates has no earlier ability to compare with, so its first update only stores the
// value and floats no number, even though the ability is above 0.
TEST_F(LineUp, AnEmptyLineUpCostsNothingAndTheFirstAbilityUpdateFloatsNothing) {
  logInWith({});
  EXPECT_EQ(PlayStates::getCurrentCost(), 0);
  states.updateAbility();
  EXPECT_EQ(states.getCardBattleAbility(), 0);

  logInWith({1});
  PlayStates fresh;
  fresh.updateAbility();
  EXPECT_TRUE(prompts.numbers.empty());
  EXPECT_GT(fresh.getCardBattleAbility(), 0);
  package().getCardById(1)->setLevel(5);
  // Passing false stores the new ability without showing it. The rise to level 5 is therefore left
  // out of the number floated after level 9.
  fresh.updateAbility(false);
  EXPECT_TRUE(prompts.numbers.empty());

  // The next change is measured from the value stored last.
  const int64_t atFive = fresh.getCardBattleAbility();
  package().getCardById(1)->setLevel(9);
  fresh.updateAbility();
  ASSERT_EQ(prompts.numbers.size(), 1u);
  EXPECT_EQ(prompts.numbers[0].text, "+" + std::to_string(fresh.getCardBattleAbility() - atFive));
}

// A short list is padded to a ring of 8 places, while 12 cards make a ring of 12. Places count
// from 0 and wrap, so in a ring of 8 the place after 7 is 0 and the one before 0 is 7.
TEST_F(LineUp, TheCarouselStopsAtTheEndsOfAShortListAndWrapsAFullRing) {
  using card_carousel::Swipe;
  EXPECT_EQ(card_carousel::ringSize(true, 3), 8);
  EXPECT_EQ(card_carousel::ringSize(false, 5), 8);
  EXPECT_EQ(card_carousel::ringSize(false, 12), 12);

  // The three cells around the selected place, from 0; place 0's previous is the ring's last.
  EXPECT_THAT(card_carousel::cellPlaces(0, 8), ElementsAre(7, 0, 1));
  EXPECT_THAT(card_carousel::cellPlaces(7, 8), ElementsAre(6, 7, 0));
  EXPECT_THAT(card_carousel::cellPlaces(11, 12), ElementsAre(10, 11, 0));

  // A drag of exactly 10 either way is still a tap; beyond that, a positive offset means the next
  // card and a negative one the previous card.
  const struct {
    float offset;
    Swipe swipe;
  } drags[] = {{10, Swipe::Tap}, {-10, Swipe::Tap}, {10.5f, Swipe::Next}, {-40, Swipe::Previous}};
  for (const auto& drag : drags) EXPECT_EQ(card_carousel::swipeOf(drag.offset), drag.swipe) << drag.offset;

  EXPECT_EQ(card_carousel::targetOf(7, Swipe::Next, 8), 0);
  EXPECT_EQ(card_carousel::targetOf(0, Swipe::Previous, 8), 7);
  EXPECT_EQ(card_carousel::targetOf(11, Swipe::Next, 12), 0);
  // With three line-up cards the targets past them hold no card, so the view slides back.
  EXPECT_EQ(card_carousel::targetOf(2, Swipe::Next, 8), 3);
}

// Every character is followed by a line break, the last one included, and an empty name stays
// empty. The broken tail is the first two bytes of a three-byte UTF-8 character.
TEST_F(LineUp, AVerticalNameHasOneWholeCharacterPerLine) {
  EXPECT_EQ(card_carousel::verticalName("诸葛孔明"), "诸\n葛\n孔\n明\n");
  // Characters of one, two and four bytes stay whole.
  EXPECT_EQ(card_carousel::verticalName("A关é𠀋"), "A\n关\né\n𠀋\n");
  // A broken tail is left out, so the lines stay valid text.
  EXPECT_EQ(card_carousel::verticalName("关羽\xE5\x85"), "关\n羽\n");
  EXPECT_EQ(card_carousel::verticalName(""), "");
}

// Rates are stored in ten-thousandths, so 1234 reads as 12.34%, and trailing zeros are dropped.
// Hit 10500 less its neutral 10000 leaves 500, or 5%, and critical damage of 0 on top of 5000
// gives 50%. The flag in Property tells a rate from a flat value.
TEST_F(LineUp, TheAttributeSheetWritesRatesAsPercentagesAndWholeNumbersPlain) {
  using property_sheet::valueText;
  const struct {
    int type;
    Card::Property property;
    const char* shown;
  } cases[] = {
      {11, {10500, true}, "+5%"},  // Hit loses its neutral 10000.
      {24, {0, true}, "+50%"},     // Critical damage starts at 5000.
      {13, {1500, true}, "+15%"}, {13, {1234, true}, "+12.34%"},
      {13, {1, true}, "+0.01%"},  {4, {2418, false}, "2418"},
  };
  for (const auto& each : cases) EXPECT_EQ(valueText(each.type, each.property), each.shown) << each.type;

  // A bonus carries a plus sign even when flat, unlike a flat value in the sheet above. An unknown
  // kind, location or property type gives an empty text.
  EXPECT_EQ(property_sheet::bonusText({TalentProperty::kRate, 1000}), "+10%");
  EXPECT_EQ(property_sheet::bonusText({TalentProperty::kFlat, 25}), "+25");
  EXPECT_EQ(property_sheet::bonusText({7, 25}), "");
  EXPECT_EQ(property_sheet::locationKey(3), "location_type_3");
  EXPECT_EQ(property_sheet::locationKey(4), "");
  EXPECT_EQ(property_sheet::nameKeyOf(4), "k_property_hp_fix");
  EXPECT_EQ(property_sheet::nameKeyOf(99), "");
}

// General 1993 is the one left out, so two of the leader's three partners are active and only his
// name is wrapped in the colour markup. isOnLineUp takes a unit root, while activeCount takes the
// leader's config id.
TEST_F(LineUp, ACombinedSkillNamesItsPartnersAndGreysThoseOffTheLineUp) {
  logInWith({1, 2, 4});
  const CardList lineUp = PlayStates::getBattleCards();
  EXPECT_TRUE(combine_skill::isOnLineUp(1992, lineUp));
  EXPECT_FALSE(combine_skill::isOnLineUp(1993, lineUp));
  EXPECT_EQ(combine_skill::activeCount(kLeader, lineUp), 2);

  const auto text = combine_skill::describe(kSkill, lineUp);
  EXPECT_FALSE(text.everyPartnerOnLineUp);
  EXPECT_EQ(text.description, "与乙、<color><value>7500145</>丙</>、丁一同上阵，攻击提升。");
  // A description is data: a stray marker in it is shown, never read as an argument.
  putRow<cfg::CardSkillConfig>("id: 992 skill_description: '%s%n%d%s%s%s%s' n1: 1992");
  EXPECT_THAT(combine_skill::describe(992, lineUp).description, HasSubstr("乙"));

  // Three partners: the lines of 2 and 3; a row of another buff type is not taken.
  const auto growth = combine_skill::growth(kLeader);
  // The value shown is the second number of the row's array, 250 in both rows. As a percentage it
  // is divided by 100, giving 2.5%, and otherwise it is printed as it is. Slots without a matching
  // row keep empty texts, so a view can read all of them.
  EXPECT_EQ(growth[0].count, "2");
  EXPECT_EQ(growth[0].value, "2.5%");
  EXPECT_EQ(growth[1].count, "3");
  EXPECT_EQ(growth[1].value, "250");
  EXPECT_EQ(growth[2].count, "");
  EXPECT_EQ(growth[3].value, "");
}

TEST_F(LineUp, PartnersShownAreOwnedOrMetAndAnOwnedEntryIsNeverLowered) {
  // The server recorded general 1994 as owned, though no card of his is held now.
  logInWith({1}, "collection { object { id: 1994 state: HasOwned } }");
  package().removeCard(4);
  // Card 2 is still held, which is enough for 1992 to count as owned.
  const auto owned = combine_skill::partnerEntry(1992);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->getState(), proto::CardPicture::HasOwned);

  package().removeCard(3);
  // Card 3 is gone and the login recorded nothing for 1993, so the lookup itself marks the entry
  // as met. For 1994 the recorded state is higher and must survive the same lookup. A root that
  // belongs to no general gives null.
  EXPECT_EQ(combine_skill::partnerEntry(1993)->getState(), proto::CardPicture::HasMeeted);
  // What the strip marked stays marked in the book.
  EXPECT_EQ(player().getIllustratedInstance()->getCardByUnitRoot(1993)->getState(),
            proto::CardPicture::HasMeeted);
  EXPECT_EQ(combine_skill::partnerEntry(1994)->getState(), proto::CardPicture::HasOwned);
  EXPECT_EQ(combine_skill::partnerEntry(1999), nullptr);
}

}  // namespace
}  // namespace client
