/*
 * Shows the faces, heads and tips of cards and equipment, works them by touch and reads the result
 * back from named nodes. Each test calls start() first, then either opens a whole card that turns
 * over or lays single views on the scene. Turns, tips and blinking run on game time, so the tests
 * advance the clock before they look at the settled state. Searches go by type or node name over
 * what is there, so a card or view that would answer a later search is removed first.
 */
#include "CardsJourney.h"
#include "client/config/AllConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/CardPropertyDef.h"
#include "client/model/package/Package.h"
#include "client/model/player/PlayerRelation.h"
#include "client/view/component/card/CardBack.h"
#include "client/view/component/card/CardFront.h"
#include "client/view/component/card/CardHeadLargeView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/EquipOrbitCard.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/card/RoleHeadView.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/card.pb.h"
#include "engine/text/BitmapLabel.h"

namespace {

using namespace client;
using namespace engine;

// Two points on an open card and one to its left. They share one height, so a drag between them is
// purely horizontal.
constexpr Vec2 kLeftHalf{200, 500}, kRightHalf{440, 500}, kBeside{20, 500};
// One general of each grade.
constexpr std::array kGenerals{14010301, 13040202, 12050403, 14050204, 12050205};

TEST_F(FrameworkJourneyCards, BothFacesOfEveryGradeTurnOverAndClose) {
  start();
  const auto turnAndClose = [&](const std::string& name) {
    game.advance(0.5);
    game.picture("framework/" + name + "-front");
    game.tapAt(kLeftHalf);
    EXPECT_TRUE(game.shows("cardFront")) << "the sides change when the card stands on edge";
    game.advance(0.5);
    EXPECT_TRUE(game.shows("cardBack") && !game.shows("cardFront"));
    game.picture("framework/" + name + "-back");
    game.tapAt(game.node("closeCard").worldBounds().center());
    // Both kinds of card are found by their common base FlipCard, so one check serves generals and
    // equipment.
    EXPECT_EQ(game.find<FlipCard>(), nullptr);
  };
  for (int grade = 1; grade <= kTopGrade; ++grade) {
    make<OrbitCard>(kGenerals[grade - 1])->show();
    turnAndClose(fmt::format("card-{}", grade));
    // The id moves by 300 for each grade and by a further 10 times the grade: grade 1 gives kSabre
    // + 10, grade 3 gives kSabre + 630.
    make<EquipOrbitCard>(kSabre + 300 * (grade - 1) + 10 * grade)->show();
    turnAndClose(fmt::format("equipment-{}", grade));
  }
}

TEST_F(FrameworkJourneyCards, OnlyAGeneralsCardTurnsAfterADragAndClosesResultsFromOutside) {
  start();
  for (const bool isGeneral : {true, false}) {
    // An empty node stands in for an open popup, so that the tap outside the card has something to
    // clear.
    runningScene().getPopupNode().add();
    TipsInfo::showTip(nullptr, isGeneral ? kGuanYu + 1 : kSabre + 10);
    FlipCard& card = *game.find<FlipCard>();
    // A drag that leaves the card turns neither kind; the short one of 15 points that follows
    // stays on the card and turns the general only.
    game.drag(kLeftHalf, kBeside);
    EXPECT_EQ(card.getCardState(), FlipCard::State::eFront);
    game.drag(kRightHalf, kRightHalf + Vec2(15, 0));
    game.advance(0.5);
    EXPECT_EQ(game.shows("cardBack"), isGeneral);

    // The second tap lands before the first turn is over and reverses it. The general, already on
    // its back, ends on its back again, and the equipment ends on its front.
    game.tapAt(kLeftHalf);
    game.tapAt(kRightHalf);
    game.advance(0.5);
    EXPECT_EQ(game.shows("cardBack"), isGeneral) << "a tap in mid-turn turns it back";

    game.tapAt(kBeside);
    EXPECT_EQ(runningScene().getPopupNode().children().empty(), isGeneral);
    EXPECT_EQ(game.find<FlipCard>(), &card);
    // The tap outside leaves the card itself standing, so it has to go here, or the next round's
    // search could find this one.
    card.remove();
  }
}

TEST_F(FrameworkJourneyCards, ALongTextIsCutBetweenCharactersAndShownWholeInATip) {
  start();
  // A copy, so the descriptions set below leave the table's row as it is for the comparison with
  // the tip at the end.
  cfg::UnitConfig unit = AllConfig::unit().at(kGuanYu + 5);
  std::string text;
  // Characters of two, three and four bytes in UTF-8, so a cut at a fixed byte could split one.
  // Ten rounds make 30 characters. With "a" the 31 are shown whole, with "ab" the 32 all stay but
  // gain the dots, and of 33 the last is dropped.
  for (int i = 0; i < 10; ++i) text += "é关𠮷";
  for (const auto& [whole, shown] : {std::pair{text + "a", text + "a"},
                                     {text + "ab", text + "ab ..."},
                                     {text + "a𠮷𠮷", text + "a𠮷 ..."}}) {
    unit.set_description(whole);
    Node& back = lay(make<CardBack>(unit, Card(unit.id())), {80, 150});
    EXPECT_EQ(game.textOf("CardInfo"), shown);
    // The button that opens the whole text is there only when the face does not show it unchanged.
    EXPECT_EQ(game.shows("tipBtn4"), shown != whole);
    back.removeFromParent();
  }

  make<OrbitCard>(kGuanYu + 5)->show();
  game.tapAt(kLeftHalf);
  game.advance(0.5);
  game.tap("tipBtn4");
  game.advance(0.6);
  EXPECT_EQ(game.textOf("tipText"), AllConfig::unit().at(kGuanYu + 5).description());
  game.picture("framework/tip-card-life");
  // The same point turned the card earlier, so a touch that got past the tip would turn it back to
  // its front.
  game.tapAt(kLeftHalf);
  game.advance(0.5);
  EXPECT_FALSE(game.shows("bubble"));
  EXPECT_TRUE(game.shows("cardBack")) << "the touch that closes the tip goes no further";
}

TEST_F(FrameworkJourneyCards, ADetailShowsWhatThePlayerOwnsUnlessAskedForTheTables) {
  start(players::veteran());
  const CardPtr card = package().getAllCards().front();
  // Both this and front() above need a player who owns at least one card and one piece, which is
  // why the test starts with the veteran.
  const EquipmentPtr piece = *std::ranges::max_element(package().getAllEquipments(), {}, &Item::getGrade);
  // Opens the detail of a config id, turns it over and returns the text of one outlet. The text is
  // copied before the card is removed, and the removal keeps the next call from reading this card.
  const auto backOf = [&](int configId, bool byConfigOnly, const std::string& outlet) {
    TipsInfo::showTip(nullptr, configId, {.byConfigOnly = byConfigOnly});
    game.tapAt(kLeftHalf);
    game.advance(0.5);
    if (!byConfigOnly) game.picture("framework/owned-" + outlet);
    const std::string text = game.textOf(outlet);
    game.find<FlipCard>()->remove();
    return text;
  };
  // The owned general shows the value of the player's own card; asked for the tables, the same id
  // shows skill level 1/1, and a piece of equipment shows dashes for its base number.
  EXPECT_EQ(backOf(card->getConfigId(), false, "mingNum"),
            std::to_string(card->getPropertyByType(k_property_hp_fix).value));
  EXPECT_EQ(backOf(card->getConfigId(), true, "skillLv"), "1/1");
  EXPECT_EQ(backOf(piece->getConfigId(), false, "lableBaseNum"), piece->getSkillAttrExt().front().data);
  EXPECT_EQ(backOf(piece->getConfigId(), true, "lableBaseNum"), "--");
}

TEST_F(FrameworkJourneyCards, HeadsOfEveryGradeAndState) {
  start();
  for (int i = 0; i < kTopGrade; ++i) {
    const float x = 72 + 124 * i;
    const auto card = std::make_shared<Card>(kGenerals[i]);
    card->setLevel(20 * (i + 1));
    card->setIsBoss(i == 4);
    // Without the fade the level stays fully visible, so the picture does not depend on the moment
    // of the blink.
    lay(make<CardHeadView>(card), {x, 880}).setLvFadeEnabled(false);
    // Three to a line: indexes 0 to 2 stand at height 560, and index 3 starts the next line at x
    // 110, height 310.
    auto& middle = lay(make<MiddleCardHeadView>(), {110 + 210 * (i % 3), 560 - 250 * (i / 3)});
    // Set twice on purpose: a view that is used again must show nothing of the card before.
    middle.setCard(kGuanYu + 5);
    middle.setCard(kGenerals[i]);
  }
  lay(make<CardHeadView>(), {72, 750}).setCard(nullptr);
  auto& locked = lay(make<CardHeadView>(), {196, 750});
  locked.setCard(nullptr);
  locked.setLocked(true);
  lay(make<CardHeadView>(std::make_shared<Card>(kGuanYu + 3)), {320, 750}).setSelected(true);

  PlayerRelation other;
  other.setAvatar(999999);
  lay(make<RoleHeadView>(&other), {444, 750});
  // Checked before the second head is laid, as that one has a VIP level and may show the node.
  EXPECT_FALSE(game.shows("node_vip"));
  other.setAvatar(kGuanYu / 100);
  other.setVipLevel(12);
  lay(make<RoleHeadView>(&other), {568, 750});

  auto& large = lay(make<CardHeadLargeView>(std::make_shared<Card>(kGuanYu + 5)), {530, 280});
  large.setScale(0.42);
  // The view was made with another general, so the stars must follow the new card. A star that is
  // not earned is hidden but exists, while index 5 has no star at all and gives null.
  large.setCard(13040202);
  EXPECT_TRUE(large.getStarObj(2)->isVisible());
  EXPECT_FALSE(large.getStarObj(4)->isVisible());
  EXPECT_EQ(large.getStarObj(5), nullptr);
  game.advance(2);
  game.picture("framework/card-heads");
}

TEST_F(FrameworkJourneyCards, ASubRankShowsFromTheThirdRankOn) {
  start();
  auto& front = lay(make<CardFront>(), {320, 480});
  for (const auto& [rank, text] : {std::pair{2, ""}, {3, "+2"}, {4, "+2"}}) {
    cfg::UnitConfig unit = AllConfig::unit().at(14010101);
    // The config counts ranks from 0: rank 3 is stored as 2 and is the first to show its "+2". The
    // improvement is 2 in all three rounds, so only the rank decides.
    unit.set_card_rank(rank - 1);
    unit.set_card_max_rank(4);
    unit.set_card_improve(2);
    front.show(unit);
    EXPECT_EQ(front.getSubRankLabel().text(), text);
  }
  game.advance(0.1);
  game.picture("framework/card-sub-rank");
}

TEST_F(FrameworkJourneyCards, AHeadBlinksItsLevelAndOpensItsCardOnlyWhenAllowed) {
  start();
  auto& head = lay(make<CardHeadView>(), {320, 480});
  head.enableClick(true);
  game.tap("clickHeadMenuItem");
  EXPECT_EQ(game.find<OrbitCard>(), nullptr) << "it has never shown a card";

  head.setCardByConfigId(kGuanYu + 2);
  // Late in the fade the level is nearly gone, below 40 of 255. Turning the fade off must bring it
  // back to 255, not freeze it there.
  game.advance(3.9);
  EXPECT_LT(head.getLevelGroup().opacity(), 40);
  head.setLvFadeEnabled(false);
  game.advance(1);
  EXPECT_EQ(head.getLevelGroup().opacity(), 255);

  game.tap("clickHeadMenuItem");
  ASSERT_NE(game.find<OrbitCard>(), nullptr);
  game.find<OrbitCard>()->remove();

  int clicks = 0;
  // A callback takes the place of opening the card. Of the two taps only the first counts, since
  // clicks are switched off before the second, and no card opens for either.
  head.setClickCallback({this, [&](CardPtr) { ++clicks; }});
  game.tap("clickHeadMenuItem");
  head.enableClick(false);
  game.tap("clickHeadMenuItem");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(game.find<OrbitCard>(), nullptr);
}

}  // namespace
