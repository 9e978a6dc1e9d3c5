/*
 * Works on a player's equipment through client requests: strengthening, grading up, washing random
 * attributes and turning a weapon into an exclusive design. The tests begin with a worn weapon,
 * bring the piece, coins or materials into the needed state with direct edits, send a request and
 * compare the player's state with the config tables. The helpers read live state, so values from
 * before a request have to be copied first. Refusals are checked for their answer and, in most
 * tests, for leaving the player's goods alone.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "protocol/equipment.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using State = proto::EquipResult;
using Attribute = proto::EquipmentAttribute;

constexpr int kWeapon = 1;
constexpr int kBlackIron = 22001001;
constexpr int kWashStone = 22301001;

struct StandinSmithy : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  const standin::Player& player() const { return client.player(); }
  // Returns a reference into the live state, so a later request shows through it; take a copy to
  // remember how the piece was. An unknown id throws, which ends the test at once instead of
  // comparing an empty piece.
  const proto::Equipment& piece(int id) const {
    for (const auto& each : player().state().equipment().equipment()) {
      if (each.id() == id) return each;
    }
    throw std::logic_error("no such piece");
  }
  // Follows the piece's present config id, so after a grade-up or a change of design this gives
  // the new row.
  const cfg::EquipmentConfig& row(int id) const { return AllConfig::equipment().at(piece(id).config_id()); }
  // A worn weapon of the line-up.
  int wornWeapon() const {
    // A card id of 0 means that nobody wears the piece. The first match is returned, so a test
    // keeps the id instead of asking again after a change.
    for (const auto& each : player().state().equipment().equipment()) {
      if (each.card_id() != 0 && AllConfig::equipment().at(each.config_id()).equip_type() == kWeapon)
        return each.id();
    }
    throw std::logic_error("nobody is armed");
  }
  int64_t coins() const { return player().common().coin(); }
  int64_t items(int configId) const {
    int64_t count = 0;
    for (const auto& each : player().state().item().item()) {
      if (each.type_id() == configId) count += each.count();
    }
    return count;
  }
  // Finds the base attribute by how it was generated and not by its place in the list; 0 when the
  // piece has none.
  int baseOf(int id) const {
    for (const auto& each : piece(id).skill()) {
      if (each.generate_type() == Attribute::Base) return each.data();
    }
    return 0;
  }
  // The price of leaving the given level, so stepCost(1) pays for going from 1 to 2. It reads the
  // weapon column and does not fit other kinds of equipment.
  int64_t stepCost(int level) const { return AllConfig::equipmentimprovecost().at(level).weapon_cost(); }
  // The piece has to exist, as the result of the lookup is dereferenced unchecked.
  void editPiece(int id, const std::function<void(proto::Equipment&)>& change) {
    client.edit([&](standin::Player& each) { change(*each.inventory().findEquipment(id)); });
  }
  void setCoins(int64_t coins) {
    client.edit([coins](standin::Player& each) { each.common().set_coin(coins); });
  }

  // The target is a piece's id, except for StrengthenCardEquipment, where it is the id of a card.
  // The operation is written without quotes because the text format takes enum values by name.
  proto::EquipStrengthenResult strengthen(int target, const char* operation) {
    return client.ask<proto::EquipStrengthen, proto::EquipStrengthenResult>(
        fmt::format("target_id: {} op_type: {}", target, operation));
  }
  proto::EquipTurnbackResult gradeUp(int id) {
    return client.ask<proto::EquipTurnback, proto::EquipTurnbackResult>(fmt::format("equip_id: {}", id));
  }
  // Locks are skill ids of attributes, not positions: wash(7, {3}) sends "equip_id: 7 prop_info:
  // 3".
  proto::EquipXiLianResult wash(int id, const std::vector<int>& locked = {}) {
    std::string text = fmt::format("equip_id: {}", id);
    for (const int lock : locked) text += fmt::format(" prop_info: {}", lock);
    return client.ask<proto::EquipXiLian, proto::EquipXiLianResult>(text);
  }
  proto::EquipXiLianReplaceResult accept(int id) {
    return client.ask<proto::EquipXiLianReplace, proto::EquipXiLianReplaceResult>(
        fmt::format("equip_id: {}", id));
  }
  // The pointers lead into the piece's own attribute list, in list order. A wash or an accept
  // rewrites that list, so copy what is needed first and call this again afterwards.
  std::vector<const Attribute*> inState(int id, Attribute::State state) const {
    std::vector<const Attribute*> found;
    for (const auto& each : piece(id).skill()) {
      if (each.state() == state) found.push_back(&each);
    }
    return found;
  }
};

TEST_F(StandinSmithy, StrengtheningPaysLevelByLevelUpToThePlayersLevel) {
  const int id = wornWeapon();
  const int64_t before = coins();
  auto reply = strengthen(id, "StrengthenOnce");
  ASSERT_EQ(reply.state(), State::Ok);
  // A critical strike is a free level more.
  EXPECT_EQ(piece(id).level(), 2 + reply.crtical_times());
  // The price is that of one level even when critical strikes gave more.
  EXPECT_EQ(coins(), before - stepCost(1));
  // The base attribute grows from level 1: with a base of 100 and 10 a level, a piece at level 3
  // has 100 + 10 * 2 = 120.
  EXPECT_EQ(baseOf(id), row(id).base_attr() + row(id).improve_attr() * (piece(id).level() - 1));
  ASSERT_EQ(reply.client_sync().equipment_size(), 1);
  EXPECT_EQ(reply.client_sync().equipment(0).object().level(), piece(id).level());

  reply = strengthen(id, "StrengthenNoLimit");
  ASSERT_EQ(reply.state(), State::Ok);
  // Without a limit the strengthening runs until the piece reaches the player's level, provided
  // the coins last.
  EXPECT_EQ(piece(id).level(), player().level());
  EXPECT_EQ(strengthen(id, "StrengthenOnce").state(), State::EquipLevelMax) << "at the player's level";
}

TEST_F(StandinSmithy, StrengtheningRefusesWithoutCostingAnything) {
  const int id = wornWeapon();
  // One coin short of the first level, so both ways of strengthening the weapon have to stop
  // before they begin.
  setCoins(stepCost(1) - 1);
  const struct {
    int target;
    const char* operation;
    State::State word;
  } cases[] = {
      {id, "StrengthenOnce", State::NotEnoughCurrency},
      {id, "StrengthenNoLimit", State::NotEnoughCurrency},
      {999999, "StrengthenOnce", State::NoSuchEquip},
      {999999, "StrengthenCardEquipment", State::NoSuchEquip},
      {id, "UNKNOWN", State::UNKNOWN},
  };
  // Level and coins are compared after each case, and the next case starts from the same state
  // without a reset.
  for (const auto& each : cases) {
    EXPECT_EQ(strengthen(each.target, each.operation).state(), each.word) << each.operation;
    EXPECT_EQ(piece(id).level(), 1);
    EXPECT_EQ(coins(), stepCost(1) - 1);
  }
  // The coins for exactly one level buy one level, and no more.
  setCoins(stepCost(1));
  ASSERT_EQ(strengthen(id, "StrengthenNoLimit").state(), State::Ok);
  // At least 2, as a critical strike may add a level for free; the coins still come out at exactly
  // 0.
  EXPECT_GE(piece(id).level(), 2);
  EXPECT_EQ(coins(), 0);
}

TEST_F(StandinSmithy, StrengtheningACardRaisesEveryPieceItWears) {
  // The target is the wearer's card id here, taken from the weapon.
  const int card = piece(wornWeapon()).card_id();
  ASSERT_EQ(strengthen(card, "StrengthenCardEquipment").state(), State::Ok);
  int worn = 0;
  for (const auto& each : player().state().equipment().equipment()) {
    if (each.card_id() != card) continue;
    ++worn;
    EXPECT_EQ(each.level(), player().level());
  }
  EXPECT_GE(worn, 2);
}

TEST_F(StandinSmithy, GradingUpKeepsThePieceAndAppendsItsNewAttributes) {
  const int id = wornWeapon();
  // Down to the second grade, whose next grade opens two attributes.
  const int second = row(id).equip_root() * 100 + 20;
  // Besides the config id, the attributes are cut down to the base one, so that the two the next
  // grade opens can be counted. One kept and two new make the three expected below.
  editPiece(id, [&](proto::Equipment& each) {
    each.set_config_id(second);
    while (each.skill_size() > 1) each.mutable_skill()->RemoveLast();
  });
  // A copy, since the request changes the piece itself.
  const auto before = piece(id);
  const int64_t coinsBefore = coins(), ironBefore = items(kBlackIron);

  const auto reply = gradeUp(id);
  ASSERT_EQ(reply.state(), State::Ok);
  EXPECT_EQ(piece(id).config_id(), AllConfig::equipment().at(second).upgrade_equip_id());
  EXPECT_EQ(piece(id).level(), before.level());
  ASSERT_EQ(piece(id).skill_size(), 3);
  EXPECT_EQ(piece(id).skill(0).skill_id(), before.skill(0).skill_id()) << "the base attribute stays first";
  EXPECT_GT(piece(id).skill(2).skill_id(), piece(id).skill(1).skill_id());
  ASSERT_EQ(reply.client_sync().equipment_size(), 1) << "only that piece";
  EXPECT_EQ(reply.client_sync().equipment(0).object().id(), id);
  // The recipe of the second grade: six black iron and 4000 coins.
  EXPECT_EQ(ironBefore - items(kBlackIron), 6);
  EXPECT_EQ(coinsBefore - coins(), 4000);
}

TEST_F(StandinSmithy, GradingUpRefusesAtTheTopAndWithoutMaterialsOrCoins) {
  const int id = wornWeapon();
  const int root = row(id).equip_root();
  // Each row is short of one thing: a next grade, iron or coins. Config id, coins and iron are set
  // anew for each row, so the rows do not depend on one another.
  const struct {
    int configId;
    int64_t coins;
    bool hasIron;
    State::State word;
  } cases[] = {
      {root * 100 + 50, 1000000, true, State::QualityLimit},
      {root * 100 + 30, 1000000, false, State::NeedMoreItem},
      {root * 100 + 30, 100, true, State::NotEnoughCurrency},
  };
  for (const auto& each : cases) {
    editPiece(id, [&](proto::Equipment& piece) { piece.set_config_id(each.configId); });
    setCoins(each.coins);
    client.edit([&](standin::Player& player) {
      for (auto& item : *player.state().mutable_item()->mutable_item()) {
        if (item.type_id() == kBlackIron) item.set_count(each.hasIron ? 20 : 1);
      }
    });
    EXPECT_EQ(gradeUp(id).state(), each.word) << each.configId;
    EXPECT_EQ(piece(id).config_id(), each.configId);
    EXPECT_EQ(coins(), each.coins);
  }
  EXPECT_EQ(gradeUp(999999).state(), State::NoSuchEquip);
}

TEST_F(StandinSmithy, AWashOffersCandidatesForTheUnlockedAttributesUntilAccepted) {
  const int id = wornWeapon();
  // The base attribute is in the Normal state too and comes first, so the random ones are at 1 and
  // 2.
  const auto randoms = inState(id, Attribute::Normal);
  ASSERT_EQ(randoms.size(), 3u) << "a base and two random attributes at the third grade";
  // Ids and types are copied now because the wash is about to change the attributes these pointers
  // lead to.
  const int locked = randoms[1]->skill_id(), open = randoms[2]->skill_id();
  const int keptType = randoms[1]->type();
  const int64_t stones = items(kWashStone), coinsBefore = coins();

  ASSERT_EQ(wash(id, {locked}).state(), State::Ok);
  EXPECT_EQ(stones - items(kWashStone), 2) << "one lock doubles the stones";
  EXPECT_EQ(coinsBefore - coins(), 3000);
  // An offer is kept as a pair: the candidate is in state Replaced and the old attribute stays in
  // the piece as BeReplaced. Both bear the same skill id, which ties them together.
  auto candidates = inState(id, Attribute::Replaced);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0]->skill_id(), open);
  // The candidate must not repeat the type of the attribute that was locked.
  EXPECT_NE(candidates[0]->type(), keptType);
  ASSERT_EQ(inState(id, Attribute::BeReplaced).size(), 1u);
  EXPECT_EQ(inState(id, Attribute::BeReplaced)[0]->skill_id(), open);

  // Cancelling tells the server nothing: the next wash replaces what waits, with no lock this time.
  ASSERT_EQ(wash(id).state(), State::Ok);
  candidates = inState(id, Attribute::Replaced);
  // Two open attributes give two candidates. Had the one from the first wash been kept, there
  // would be three.
  ASSERT_EQ(candidates.size(), 2u);
  const int newType = candidates[0]->type(), newData = candidates[0]->data();
  const int replacedId = candidates[0]->skill_id();

  // Accepting puts the candidates where the old attributes were, under the same skill ids, so the
  // piece still has three and the first candidate is found at position 1.
  ASSERT_EQ(accept(id).state(), State::Ok);
  EXPECT_TRUE(inState(id, Attribute::Replaced).empty());
  EXPECT_TRUE(inState(id, Attribute::BeReplaced).empty());
  ASSERT_EQ(piece(id).skill_size(), 3);
  EXPECT_EQ(piece(id).skill(1).skill_id(), replacedId) << "in the place of the old one";
  EXPECT_EQ(piece(id).skill(1).type(), newType);
  EXPECT_EQ(piece(id).skill(1).data(), newData);
  EXPECT_EQ(accept(id).state(), State::CanNotXiLian) << "nothing waits";
}

TEST_F(StandinSmithy, AWashRefusesBadLocksAndPiecesWithoutRandomAttributes) {
  const int id = wornWeapon();
  const auto randoms = inState(id, Attribute::Normal);
  const int first = randoms[1]->skill_id(), second = randoms[2]->skill_id();
  const int64_t coinsBefore = coins();
  // Locking both random attributes leaves nothing to wash. The next two requests are wrong in the
  // locks themselves: one id given twice, and the id of the base attribute.
  EXPECT_EQ(wash(id, {first, second}).state(), State::CanNotAllLocked);
  EXPECT_EQ(wash(id, {first, first}).state(), State::PropIndexError);
  EXPECT_EQ(wash(id, {randoms[0]->skill_id()}).state(), State::PropIndexError) << "the base is never washed";
  EXPECT_EQ(wash(999999).state(), State::NoSuchEquip);
  client.edit([](standin::Player& player) {
    for (auto& item : *player.state().mutable_item()->mutable_item()) {
      if (item.type_id() == kWashStone) item.set_count(0);
    }
  });
  EXPECT_EQ(wash(id).state(), State::NeedMoreItem);
  EXPECT_EQ(coins(), coinsBefore);
  EXPECT_TRUE(inState(id, Attribute::Replaced).empty());

  editPiece(id, [&](proto::Equipment& piece) {
    piece.set_config_id(row(id).equip_root() * 100 + 20);
    while (piece.skill_size() > 1) piece.mutable_skill()->RemoveLast();
  });
  // The wash stones are still at 0 here, so this answer also shows that the lack of random
  // attributes is noticed before the lack of stones.
  EXPECT_EQ(wash(id).state(), State::CanNotXiLian);
}

TEST_F(StandinSmithy, AWeaponTurnsIntoItsWearersExclusiveDesign) {
  int id = 0, exclusive = 0;
  for (const auto& each : player().state().equipment().equipment()) {
    // A piece nobody wears has card id 0, finds no card and is passed over.
    const auto wearer = std::ranges::find(player().state().card().card(), each.card_id(), &proto::Card::id);
    if (wearer == player().state().card().card().end()) continue;
    const int active = AllConfig::unit().at(wearer->config_id()).active_equipment();
    // The unit names its exclusive design by equipment root. A weapon that already has that root
    // would be refused, so the search goes on to one with a different root.
    if (AllConfig::equipment().at(each.config_id()).equip_type() == kWeapon && active > 0 &&
        active != AllConfig::equipment().at(each.config_id()).equip_root()) {
      id = each.id();
      exclusive = active;
      break;
    }
  }
  ASSERT_NE(id, 0) << "someone of the line-up wears another's weapon";
  const auto before = piece(id);
  const auto reply =
      client.ask<proto::EquipTurnExclusive, proto::EquipTurnExclusiveResult>(fmt::format("equip_id: {}", id));
  ASSERT_EQ(reply.state(), State::Ok);
  // The root becomes the exclusive one while the rank and the number of attributes stay as they
  // were.
  EXPECT_EQ(row(id).equip_root(), exclusive);
  EXPECT_EQ(row(id).equip_rank(), AllConfig::equipment().at(before.config_id()).equip_rank());
  EXPECT_EQ(piece(id).skill_size(), before.skill_size());
  EXPECT_EQ(reply.client_sync().equipment_size(), 1);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ(
      (client.ask<proto::EquipTurnExclusive, proto::EquipTurnExclusiveResult>(fmt::format("equip_id: {}", id))
           .state()),
      State::NoSuchConfigId)
      << "it is exclusive already";
}

}  // namespace
