/*
 * Checks in numbers what battle tokens and walls do: which icons they show, how long their motions
 * take, where they end and what damage text appears. Each case stands tokens on the staged field,
 * changes their card or plays an action, and reads the result from the node tree or the texts on
 * screen. Card and view are separate, so a case that changes a card directly then asks the view to
 * update or to play. Lengths come from playing a task to its end with timeOf.
 */
#include "StagedField.h"
#include "client/view/battle/effect/BattleCardEnhanceView.h"
#include "client/view/battle/effect/EffectLayer.h"

namespace {

using namespace client;
using namespace engine;
using enum PbDamageType;
using enum PbTroopType;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The slack, in seconds, for comparing a played length with the expected one.
constexpr double kFrames = 0.04;

struct BattleTokenJourney : StagedJourney {
  // Lists the direct children only, in their order in the node, which the comparisons below rely
  // on.
  static std::vector<int> tagsIn(const Node& node) {
    std::vector<int> tags;
    for (const NodePtr& child : node.children()) tags.push_back(child->tag());
    return tags;
  }
};

TEST_F(BattleTokenJourney, ABadCardGetsNoToken) {
  // One card gets an id that no unit has, the other the zero value of its type. Either alone must
  // be enough to refuse a token.
  const auto unknown = StagedField::makeCard(4, Infantry), untyped = StagedField::makeCard(5, Infantry);
  unknown->setInfoId(7);
  untyped->setType({});
  // Compared at the end, so a refused card may not leave a half-built token or layer on the field
  // either.
  const size_t children = field->children().size();
  for (const auto& card : {unknown, untyped}) {
    EXPECT_EQ(BattleCardView::addTo(*field, field, card), nullptr);
    EXPECT_EQ(card->getView(), nullptr);
  }
  EXPECT_EQ(field->children().size(), children);
  EXPECT_TRUE(game.log().takeError("Can not found unit by id:7"));
  EXPECT_TRUE(game.log().takeError("getType() should not be nil"));
}

TEST_F(BattleTokenJourney, ARemovedTokenTakesItsEffectLayerAlong) {
  const size_t children = field->children().size();
  field->stand(4).removeFromParent();
  // The count is compared after a moment of play, which leaves the layer time to go after its
  // token.
  game.advance(0.1);
  EXPECT_EQ(field->children().size(), children);
}

TEST_F(BattleTokenJourney, RageShowsInTiers) {
  BattleCardView& token = field->stand(4);
  // The values sit on the edges of the tiers: 49 still shows the first picture and 50 the second,
  // 99 the third and 100 the last. The 0 comes at the end, on the same token, so it also proves
  // that a picture already shown is taken away.
  const std::pair<int, std::vector<int>> tiers[] = {{1, {5020193}},  {49, {5020193}}, {50, {5020194}},
                                                    {75, {5020195}}, {99, {5020195}}, {100, {5020196}},
                                                    {0, {}}};
  for (const auto& [rage, shown] : tiers) {
    token.getData()->setAngry(rage);
    token.updateCardView();
    EXPECT_EQ(tagsIn(*token.find("rage")), shown) << rage;
  }
}

TEST_F(BattleTokenJourney, EveryGaitTakesItsTimeAndArrivesWithItsEffects) {
  const std::pair<PbTroopType, double> gaits[] = {
      {Infantry, 0.425}, {Cavalry, 0.51}, {Counselor, 0.425}, {Dancer, 0.425}, {Catapult, 0.765}};
  for (const auto& [troop, seconds] : gaits) {
    BattleCardView& token = field->stand(9, troop);
    // The card is put on its new cell first, and the token then plays the way there from the old
    // one.
    token.getData()->setPos(13);
    // The table's times are divided by 1.3: infantry takes 0.425 / 1.3, about 0.33 seconds, and a
    // catapult about 0.59.
    EXPECT_NEAR(timeOf(token.playMove(9, 13)), seconds / 1.3, kFrames);
    EXPECT_NEAR((token.position() - cellPoint(13)).length(), 0, 0.01);
    // The effect layer is a node of its own and has to travel too, or later effects would play
    // over the old cell.
    EXPECT_NEAR((token.getEffectLayer().position() - cellPoint(13)).length(), 0, 0.01);
    // Whatever a gait does to the token on the way, it must end visible and at its normal size.
    EXPECT_TRUE(token.isVisible());
    EXPECT_NEAR(token.scaleX(), 1, 0.001);
  }
}

TEST_F(BattleTokenJourney, DodgesAndRecoilsGoBySideAndEndOnTheCell) {
  // The sign mirrors the motion between the sides: the token on cell 9 dodges to x +25 and recoils
  // to y -30, the one on cell 21 to -25 and +30.
  for (const auto& [cell, sign] : {std::pair{9, 1}, {21, -1}}) {
    BattleCardView& token = field->stand(cell, Archer);
    // Measured anew at each call, from the token's own cell, so the same numbers hold wherever it
    // stands.
    const auto away = [&token] { return token.position() - token.getCellPoint(); };
    token.playMiss();
    game.advance(0.19);
    EXPECT_NEAR(away().x, 25 * sign, 1);
    game.advance(0.3);

    // It strikes back while it still shakes from a hit.
    token.shake();
    // The attack begins a quarter of a second into the shaking. The two motions overlap, and the
    // token must still end exactly on its cell and fully opaque.
    game.advance(0.25);
    token.playAttackSrc(false);
    game.advance(0.16);
    EXPECT_NEAR(away().y, -30 * sign, 3);
    game.advance(0.5);
    EXPECT_NEAR(away().length(), 0, 0.01);
    EXPECT_EQ(token.opacity(), 255);
  }
}

TEST_F(BattleTokenJourney, NumbersAreSignedCappedAndSplit) {
  // A cure has a plus sign and other damage a minus. Twelve million is cut to seven nines, and a
  // miss does not show its amount.
  field->stand(4).playOnDamage(120, DamageCure, 0);
  field->stand(5).playOnDamage(12000000, DamageNormal, 1);
  field->stand(6).playOnDamage(77, DamageMiss, 1);
  EXPECT_THAT(game.texts(), IsSupersetOf({"+120", "-9999999"}));
  EXPECT_FALSE(game.showsText("77"));

  BattleCardView& token = field->stand(7);
  // 101 in two hits shows -50 twice, the half without its fraction, while the total keeps the full
  // 101. The second figure in the total counts the hits so far, so it goes from 1 to 2.
  token.playOnDamage(101, DamageNormal, 2);
  EXPECT_EQ(game.textOf("hitTotal"), "101 1");
  game.advance(0.15);
  EXPECT_EQ(std::ranges::count(game.texts(), "-50"), 2);
  EXPECT_EQ(game.textOf("hitTotal"), "101 2");
  EXPECT_EQ(game.node("hitTotal").position(), cellPoint(7) + Vec2(-70, -15));

  token.playOnDamage(900, DamageNormal, 3);
  EXPECT_EQ(game.textOf("hitTotal"), "101 1");
  // The exact list shows that only blows of several hits shake the field, once each and by their
  // number of hits: 2, then 3. The three single ones before them added nothing.
  EXPECT_THAT(field->shakes, ElementsAre(2, 3));
  game.advance(1.2);
  EXPECT_FALSE(game.shows("hitTotal"));
}

TEST_F(BattleTokenJourney, ThreePropertiesShowAndTheRestWait) {
  auto& view = *field->add<BattleCardEnhanceView>();
  // 99 has no icon, so it takes none of the three places.
  for (const int property : {15, 99, 12}) view.addChange({property, 1});
  EXPECT_EQ(view.getPropertyAtkIconPosition(), Vec2(43, -32));
  view.addChange({11, -1});
  // The places are taken by 15, 12 and 11, so 10 has to wait. Removing a fall of 15 changes
  // nothing, because what is shown is its rise.
  view.addChange({10, 1});
  view.removeChange({15, -1});
  EXPECT_THAT(tagsIn(view), ElementsAre(3031002, 3031003, 3032005));
  // Now the rise of 15 really goes: the remaining two move up and the waiting 10 takes the last
  // place.
  view.removeChange({15, 1});
  EXPECT_THAT(tagsIn(view), ElementsAre(3031003, 3032005, 3031001));
  EXPECT_EQ(view.getPropertyAtkIconPosition(), Vec2(43, -32));
}

TEST_F(BattleTokenJourney, TheTerrainsBonusFollowsTheCardAndMakesRoomForProperties) {
  constexpr int kArcherOnHill = 2003, kArcherInForest = 3003;
  cfg::TerritoryEffectConfig gain, nothing;
  // One property makes this entry a bonus. The other entry exists but has none, and must show no
  // icon.
  gain.add_prop();
  auto& table = *AllConfig::Instance().findTable("territoryeffect");
  table.put(kArcherOnHill, &gain);
  table.put(kArcherInForest, &nothing);
  field->battle->setTerrain(9, static_cast<int>(PbFieldType::Hill));
  field->battle->setTerrain(13, static_cast<int>(PbFieldType::Forest));

  BattleCardView& token = field->stand(9, Archer);
  // A reference to the live list, so each check below sees the icons as they are at that moment.
  const auto& icons = token.find("terrain")->children();
  token.onBeginBattle();
  // Has to stop the test on failure, since the next line reads the first icon.
  ASSERT_EQ(icons.size(), 1);
  EXPECT_EQ(icons[0]->position(), Vec2(43, 32));
  // A property's icon takes the room, and the terrain's moves down from 32 to 0.
  token.execChangeStatusEvent(change(0, 15, 1));
  EXPECT_EQ(icons[0]->position(), Vec2(43, 0));

  // The card moves from the hill to the forest, and playing the field's effect again must take the
  // old icon away.
  token.getData()->setPos(13);
  token.playFieldEffect();
  EXPECT_TRUE(icons.empty());
}

TEST_F(BattleTokenJourney, TheNumberOfAFatalBlowIsSeen) {
  BattleCardView& token = field->stand(9);
  token.playOnDamage(4321, PbDamageType::DamageNormal, 1);
  engine::Task<> death = token.playDead(false);
  // The death starts at once after the blow. The number must still be readable 0.2 seconds later,
  // although the token is already dying.
  death.start();
  game.advance(0.2);
  EXPECT_TRUE(game.showsText("-4321"));
  game.advance(1);
  EXPECT_FALSE(token.getEffectLayer().isVisible());
}

TEST_F(BattleTokenJourney, OnlyALeadersFinalDeathTakesTheCamera) {
  const auto card = StagedField::makeCard(5, Infantry);
  card->setIsPrimary(true);
  card->setIsBoss(true);
  BattleCardView& token = field->stand(card);
  // With true the death is not the final one, so even a leader's is short and leaves the camera
  // alone.
  EXPECT_LT(timeOf(token.playDead(true)), 1);
  EXPECT_FALSE(token.find("card")->isVisible());
  // Revived so that the same token can die again, this time for good.
  timeOf(token.playAlive());
  EXPECT_TRUE(token.find("card")->isVisible());
  EXPECT_FALSE(token.find("hp")->isVisible()) << "a boss has no bar of its own";

  EXPECT_NEAR(timeOf(token.playDead(false)), 3.396, kFrames);
  // The camera works by moving and scaling the field, which must be back at its origin and size
  // afterwards.
  EXPECT_EQ(field->position(), Vec2());
  EXPECT_EQ(field->scaleX(), 1);
  // A ghost's death is short again, though the token is a leader's and the death is final.
  token.showAsGhost();
  EXPECT_LT(timeOf(token.playDead(false)), 1);
}

TEST_F(BattleTokenJourney, AWallBurnsForGoodBelowAThird) {
  // Its level has no picture of its own.
  const auto wall = std::make_shared<BattleWall>(BattleSide::Red, 0, 900);
  BattleWallView& view = field->raise(wall);
  // 300 of 900 is exactly a third and does not burn yet; 299 does. The order matters: at 800 the
  // wall is well above a third again, but the fire once lit stays.
  for (const auto& [hp, burns] : {std::pair{300, false}, {299, true}, {800, true}}) {
    wall->setHp(hp);
    view.updateWallView();
    EXPECT_EQ(view.getPlayingHugeDamage(), burns) << hp;
  }
  // A level of 99 and no hit points must be accepted, while a side that is neither red nor blue is
  // refused with an exception.
  field->raise(std::make_shared<BattleWall>(BattleSide::Red, 99, 0));
  EXPECT_THROW(field->raise(std::make_shared<BattleWall>(BattleSide(2))), std::invalid_argument);
}

}  // namespace
