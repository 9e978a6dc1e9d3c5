/*
 * Puts battle tokens, walls and leaders on a staged field, plays their animations by advancing the
 * game's clock, and takes a picture at chosen moments. A case starts an effect, advances part of
 * its length, pictures the field, then advances until the effect is over so that the next one
 * starts from a quiet field. Beside the pictures, node counts and positions taken before and after
 * show whether an effect cleans up behind itself. The last case also follows the close-up on a
 * fallen leader, whose sharper pictures must appear under it and be given up again.
 */
#include "StagedField.h"
#include "client/manager/ResManager.h"
#include "client/view/component/animation/CcbiAnim.h"
#include "engine/draw/CloseUpSheets.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/text/BitmapLabel.h"

namespace {

using namespace client;
using namespace engine;
using enum PbDamageType;

constexpr int kColumns = BattleConfig::BattleFieldCol;

// The first node of the branch with the tag, or none.
const Node* tagged(const Node& branch, int tag) {
  // The branch itself is tried before its children, so the search runs depth first and a match
  // near the front hides later ones.
  if (branch.tag() == tag) return &branch;
  for (const NodePtr& child : branch.children()) {
    if (const Node* found = tagged(*child, tag)) return found;
  }
  return nullptr;
}

// How many pixels of its picture the first sprite of the branch draws along each of its points.
float density(const Node& branch) {
  // A square of 10 by 10 points is measured in pixels: 30 pixels across give 3, a sharp picture,
  // and 10 give 1, an ordinary one.
  if (const auto* sprite = dynamic_cast<const Sprite*>(&branch))
    return sprite->frame().texture->pixelArea({0, 0, 10, 10}).width / 10;
  for (const NodePtr& child : branch.children()) {
    // A child without a sprite gives 0, which counts as false here, so the search goes on to the
    // next child.
    if (const float found = density(*child)) return found;
  }
  return 0;
}

// The root counts too, so a node without children gives 1.
size_t countNodes(const Node& root) {
  size_t count = 1;
  for (const NodePtr& child : root.children()) count += countNodes(*child);
  return count;
}

struct BattleLooksJourney : StagedJourney {
  void fillField() {
    for (int cell = kPlayingCells.first; cell <= 27; ++cell) {
      // The remainder runs through all ten troop types: cell 13 gets type 4, cell 20 gets type 1.
      const auto card = StagedField::makeCard(cell, PbTroopType(cell % 10 + 1), cell * 5);
      // The product and its remainder come before the subtraction: cell 4 gives 1000 - 520 = 480,
      // cell 7 gives 1000 - 910 % 900 = 990. The remainder stays under 900, so no card starts
      // without hit points.
      card->setHp(1000 - cell * 130 % 900);
      // Rage goes from 0 to 100 in steps of 25: cell 5 has 0 and cell 9 has 100.
      card->setAngry(cell % 5 * 25);
      // One leader on each side. The case with the cut-ins and deaths addresses them by these two
      // cells.
      card->setIsPrimary(cell == 5 || cell == 26);
      field->stand(card);
    }
  }

  // Starts the same thing in each column, from the right, so that one picture shows four moments of it.
  void pictureInMotion(const std::string& name, const std::function<double(int column)>& start) {
    // Each start returns its length in seconds, and one slice of it passes before the next column
    // starts. With four columns a slice is a fifth, so at the picture the rightmost column has
    // played four fifths of its length and the leftmost one fifth. None has reached its end,
    // provided the columns take equally long.
    double length = 0;
    for (int column = kColumns - 1; column >= 0; --column) {
      length = start(column);
      game.advance(length / (kColumns + 1));
    }
    game.picture("battle/" + name);
    // Checks the length that the last start, in column 0, gave back. An effect that returned next
    // to nothing would make a picture without motion.
    EXPECT_GT(length, 0.3) << name;
    // Lets everything run out, since callers compare the field with its resting state or start the
    // next effect right after.
    game.advance(2);
  }

  static const cfg::CardSkillConfig& skillWithLook(int look) {
    for (const cfg::CardSkillConfig& skill : AllConfig::cardskill()) {
      if (skill.skill_effect_id() == look) return skill;
    }
    // A look that no skill uses thus ends the test with its number in the message.
    throw std::logic_error("no skill has the look " + std::to_string(look));
  }
};

TEST_F(BattleLooksJourney, EveryTroopAttacksAndEndsOnItsCell) {
  const char* const names[] = {"infantry",   "cavalry", "archer",    "martial", "horse-archer",
                               "counsellor", "taoist",  "geomancer", "dancer",  "catapult"};
  // Troop types count from 1 and the names from 0, hence the names[troop - 1] below.
  for (int troop = 1; troop <= std::ssize(names); ++troop) {
    clearField();
    for (int column = 0; column < kColumns; ++column) {
      field->stand(12 + column, PbTroopType(troop));
      field->stand(16 + column);
    }
    // Counted when the tokens stand and before the first blow, so that whatever the attacks add
    // must be gone for the counts to agree.
    const size_t nodes = countNodes(*field);
    pictureInMotion(std::string("attack-") + names[troop - 1], [&](int column) {
      BattleCardView& attacker = *field->tokens[12 + column];
      attacker.playAttackSrc(false);
      // The picture is paced by the length of the hit; the attack before it is started without its
      // length being used.
      return field->tokens[16 + column]->playAttackDst(*attacker.getData(), false);
    });
    // Covers attackers and targets alike: each must be back on its own cell and upright once the
    // motion is over.
    for (const auto& [cell, token] : field->tokens) {
      EXPECT_NEAR((token->position() - cellPoint(cell)).length(), 0, 0.01) << names[troop - 1];
      EXPECT_NEAR(token->rotation(), 0, 0.01);
    }
    EXPECT_EQ(countNodes(*field), nodes) << "something is left over";
  }
}

TEST_F(BattleLooksJourney, EveryTroopLeavesATrailThatFades) {
  // With four columns the rounds start at types 1, 5 and 9. The last one has only types 9 and 10,
  // which is why the inner loop also stops at 10.
  for (int first = 1; first <= 10; first += kColumns) {
    clearField();
    std::vector<Task<>> moves;
    for (int column = 0; column < kColumns && first + column <= 10; ++column)
      moves.push_back(
          field->stand(8 + column, PbTroopType(first + column)).playMove(8 + column, 12 + column));
    // The baseline is taken between making the moves and starting them. Half a second after the
    // start there must be more nodes, and two seconds later exactly this many again.
    const size_t nodes = countNodes(*field);
    for (Task<>& move : moves) move.start();
    game.advance(0.5);
    game.picture(fmt::format("battle/moves-{}", first));
    EXPECT_GT(countNodes(*field), nodes);
    game.advance(2);
    EXPECT_EQ(countNodes(*field), nodes);
  }
}

TEST_F(BattleLooksJourney, EverySkillLookHasACastAndAHit) {
  for (int column = 0; column < kColumns; ++column) {
    const auto leader = StagedField::makeCard(8 + column, PbTroopType::Infantry);
    leader->initAttrById(14010101);
    leader->setIsPrimary(true);
    field->stand(leader);
    field->stand(16 + column, PbTroopType::Cavalry);
  }
  for (const cfg::SkillEffectConfig& look : AllConfig::skilleffect()) {
    // This throws for a look without a skill, so each look in the table has to be used by some
    // skill.
    const cfg::CardSkillConfig& skill = skillWithLook(look.id());
    pictureInMotion(fmt::format("skill-{:02}", look.id()), [&](int column) {
      field->tokens[8 + column]->playUseSkill(skill).start();
      const double length = field->tokens[16 + column]->playSufferSkill(skill);
      // The table's time is in milliseconds and the length in seconds: a time of 600 needs an
      // effect of more than 0.6 seconds.
      EXPECT_LT(look.target_effect_time() / 1000.0, length)
          << "the damage would not wait for look " << look.id();
      return length;
    });
  }
}

TEST_F(BattleLooksJourney, StatusesNumbersAndWalls) {
  fillField();
  // The walls are kept here as well as given to their views, because their hit points are changed
  // further down.
  const auto redWall = std::make_shared<BattleWall>(BattleSide::Red, 3, 900),
             blueWall = std::make_shared<BattleWall>(BattleSide::Blue, 1, 900);
  BattleWallView &red = field->raise(redWall), &blue = field->raise(blueWall);
  auto& tokens = field->tokens;
  tokens[13]->showOutFrame();
  tokens[18]->showOutFrame();
  tokens[20]->showUnitEffect(true);
  game.advance(0.5);
  game.picture("battle/tokens");

  tokens[4]->playOnDamage(348, DamageNormal, 1);
  tokens[17]->playOnDamage(12840, DamageCritical, 1);
  tokens[9]->playOnDamage(560, DamageCure, 1);
  tokens[20]->playOnDamage(0, DamageMiss, 1);
  tokens[22]->playOnDamage(96, DamageBlock, 1);
  tokens[15]->playOnDamage(2400, DamageNormal, 3);
  tokens[4]->playExtraEffect(PbExtraEffectId::Reflect).start();
  tokens[5]->playExtraEffect(PbExtraEffectId::DoubleAngry).start();
  tokens[6]->playExtraEffect(PbExtraEffectId::ReduceAngry).start();
  tokens[25]->playExtraEffect(PbExtraEffectId::BeRestriction).start();
  // Short enough to catch the numbers in flight; the two seconds after the picture clear them away
  // before the statuses come.
  game.advance(0.28);
  game.picture("battle/numbers");
  game.advance(2);

  // Statuses 1 to 8 go to the tokens on cells 12 to 19, one each, so that no icon covers another.
  for (int status = 1; status <= 8; ++status) tokens[11 + status]->execChangeStatusEvent(change(status));
  // Three rises on one token and three falls on the next, which is as many properties as a token
  // shows at a time.
  for (const int property : {10, 15, 12}) tokens[8]->execChangeStatusEvent(change(0, property, 1));
  for (const int property : {36, 24, 11}) tokens[9]->execChangeStatusEvent(change(0, property, -1));
  tokens[10]->showAsGhost();
  game.advance(0.5);
  game.picture("battle/statuses");

  // Both values are below a third of 900, under which a wall burns. The views are updated
  // explicitly, after the walls have changed.
  redWall->setHp(200);
  blueWall->setHp(100);
  red.updateWallView();
  blue.updateWallView();
  game.advance(1.5);
  proto::WallAttackEvent volley;
  // The target is named by the index its card reports, not by the cell it stands on.
  volley.add_sub_attack()->set_target(tokens[19]->getData()->getIndex());
  red.playAttackSrc(volley);
  red.playOnDamage(900, DamageNormal, 3);
  blue.playOnDamage(120, DamageNormal, 1);
  tokens[19]->playAttackAnim(7010060, false);
  game.advance(0.22);
  game.picture("battle/walls");
}

TEST_F(BattleLooksJourney, CutInsAndDeaths) {
  fillField();
  auto& tokens = field->tokens;
  for (const int leader : {5, 26}) {
    const double length = tokens[leader]->playPreUseSkill(skillWithLook(7));
    // Pictured halfway through, then played a tenth of a second past its end, when the label with
    // the skill's name must be gone.
    game.advance(length / 2);
    game.picture(leader == 5 ? "battle/cut-in-blue" : "battle/cut-in-red");
    game.advance(length / 2 + 0.1);
    EXPECT_FALSE(game.shows("labelSkillName1"));
  }

  Task<double> cast = tokens[12]->playUseSkill(skillWithLook(1));
  cast.start();
  // The others start 0.3 seconds into the cast, so the picture finds the cast at 0.52 seconds and
  // the death, the revival and the shadow at 0.22.
  game.advance(0.3);
  tokens[23]->playDead(false).start();
  tokens[7]->playAlive().start();
  tokens[4]->playShadow();
  game.advance(0.22);
  game.picture("battle/cast-death-revival");
  game.advance(2);

  // The cast below is unchecked, so this banner has to be a resource that shows itself as a
  // CcbiAnim.
  const Res banner = _res(AllConfig::combineskilleffect().at(1).img());
  const Layout& layout =
      static_cast<CcbiAnim*>(banner.showIn(*field, {320, 280}, battle_z::kEffects))->layout();
  const char* const name[] = {"桃", "园", "结", "义"};
  // The labels are numbered from 1, so the first character goes to skill_name1 and the last to
  // skill_name4.
  for (int i = 0; i < std::ssize(name); ++i)
    layout.get<BitmapLabel>(fmt::format("skill_name{}", i + 1)).setText(name[i]);
  game.advance(0.8);
  game.picture("battle/combined-banner");
  game.advance(1);

  // The ground comes sharp under the close-up from the few tiles under it, which go after it; so do the
  // states beside the fallen leader, which play their frames meanwhile, but not those far from it.
  constexpr int kShield = 6, kBurning = 1;
  tokens[22]->execChangeStatusEvent(change(kShield));
  tokens[5]->execChangeStatusEvent(change(kBurning));
  // A status's node carries the status's number as its tag. Both nodes are held by reference until
  // the frames are compared, so the tokens must keep them that long.
  const Node &near = *tagged(*tokens[22], kShield), &far = *tagged(*tokens[5], kBurning);
  const auto& ground = *field->find<CloseUpTiles>(CloseUpTiles::kName);
  // The sharp pictures are read on the worker threads, which take their real time whatever the clock says;
  // the close-up is played at the player's pace, so that a busy machine reads them as a player's would.
  game.keepsRealTime = true;
  tokens[26]->playDead(false).start();
  game.advance(0.6);
  game.picture("battle/leader-falls");
  game.advance(0.7);
  game.picture("battle/leader-fallen");
  EXPECT_TRUE(ground.isVisible());
  EXPECT_GT(ground.tilesShown(), 0);
  EXPECT_LE(ground.tilesHeld(), 20) << "of sixty";
  const auto& sheets = *field->find<CloseUpSheets>(CloseUpSheets::kName);
  EXPECT_GT(sheets.spritesSharp(), 0) << "the tokens' bars and badges";
  // Sharp means three pixels to a point. The sharp picture arrives from another thread, so it is
  // awaited for a moment instead of expected at once.
  game.waitUntil([&] { return density(near) == 3; }, 0.3,
                 "the shield beside the fallen leader to come sharp");
  // The clock moves on after each check, so the shield is looked at three times, a tenth of a
  // second apart: every frame it changes to must be sharp, while the distant status stays at one
  // pixel a point.
  for (int frame = 0; frame < 3; ++frame, game.advance(0.1)) {
    EXPECT_EQ(density(near), 3) << "frame " << frame;
    EXPECT_EQ(density(far), 1);
  }
  game.keepsRealTime = false;
  game.advance(1.3);
  game.picture("battle/leader-banner");
  // By the time of the banner the close-up has given up its tiles and its sharp twins; otherwise
  // each fallen leader would leave them in memory.
  EXPECT_EQ(ground.tilesHeld(), 0);
  EXPECT_EQ(sheets.twinsHeld(), 0);
}

}  // namespace
