/*
 * Covers two ways of giving up what a player owns: melting cards or chips for soul or coins, and
 * the rebirth of a card, which pays out materials. Expected balances are worked out from the
 * config tables before the request and compared with the player's state after it. The fixture
 * supplies the chips, and the tests choose idle cards, since cards in the line-up or at work in
 * the mine are refused. The refusal tests also check that cards are still there afterwards.
 */
#include <gmock/gmock.h>

#include "config/card.pb.h"
#include "config/item.pb.h"
#include "protocol/soul.pb.h"
#include "schema/AllConfig.h"
#include "schema/RebirthMaterials.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using RefineReply = proto::ReqJianghunResult;
using RebirthReply = proto::SmeltCardResult;

// Compared with an item's type, whereas the next constant is compared with the currency type of a
// melting row. The two numbers belong to different columns.
constexpr int kCardChip = 3;
constexpr int kSoulType = 5;

struct StandinSoulRefinery : testing::Test {
  LogWatch log;
  StandinHost host;
  // The player is given four chips of each kind on top of what they had, so melting 3 or 4 of one
  // stack does not fail for want of chips. The client is built from the host and so has to be
  // declared after it.
  StandinClient client{host, players::veteran().with([](standin::Player& player) {
                         for (const auto& item : AllConfig::item()) {
                           if (item.item_type() == kCardChip)
                             player.treasury().grant(standin::Reward::item(item.id(), 4));
                         }
                       })};

  // Idle means outside the line-up, not in the mine and without weapon, armor or adornment. The
  // pointers lead into the player's state, so ids are taken from them before a request removes a
  // card.
  std::vector<const proto::Card*> idleCards() const {
    std::vector<const proto::Card*> found;
    for (const auto& card : client.player().state().card().card()) {
      if (!card.is_active() && card.state() == proto::Card::MINE_NONE && card.weapon() == 0 &&
          card.armor() == 0 && card.adornment() == 0)
        found.push_back(&card);
    }
    return found;
  }
  const proto::Item& chipStack(size_t index = 0) const {
    size_t seen = 0;
    for (const auto& item : client.player().state().item().item()) {
      // The counter moves only on chip stacks, because the type is tested first. For index 1 the
      // first chip stack compares 0 with 1 and is skipped, and the second compares 1 with 1 and is
      // returned.
      if (AllConfig::item().at(item.type_id()).item_type() == kCardChip && seen++ == index) return item;
    }
    throw std::logic_error("no chips");
  }
  int64_t items(int configId) const {
    int64_t count = 0;
    for (const auto& item : client.player().state().item().item())
      if (item.type_id() == configId) count += item.count();
    return count;
  }
  bool hasCard(int id) const {
    for (const auto& card : client.player().state().card().card())
      if (card.id() == id) return true;
    return false;
  }
  RefineReply refine(const std::string& text) { return client.ask<proto::ReqJianghun, RefineReply>(text); }
  RebirthReply rebirth(int id) {
    return client.ask<proto::SmeltCard, RebirthReply>(fmt::format("card_id: {}", id));
  }
};

TEST_F(StandinSoulRefinery, CardsMeltForTheirRowsPriceAndYield) {
  const auto idle = idleCards();
  ASSERT_GE(idle.size(), 2u);
  const int first = idle[0]->id(), second = idle[1]->id();
  int64_t cost = 0, soul = 0, coins = 0;
  // The price is paid in coins, while the yield goes to soul or to coins by the row. Two cards at
  // 100 each, one yielding 30 soul and the other 50 coins, make soul +30 and coins -200 + 50 =
  // -150.
  for (const auto* card : {idle[0], idle[1]}) {
    const auto& row = AllConfig::jianghun().at(card->config_id());
    cost += row.cost();
    (row.currency_type() == kSoulType ? soul : coins) += row.currency();
  }
  const int64_t soulBefore = client.player().common().jianghun(),
                coinsBefore = client.player().common().coin();

  const auto reply = refine(fmt::format("card_id: {} card_id: {}", first, second));
  ASSERT_EQ(reply.result(), RefineReply::Success);
  // The melted cards are reported to the client too, though the player no longer has them.
  EXPECT_EQ(reply.client_sync().card_size(), 2);
  EXPECT_FALSE(hasCard(first));
  EXPECT_FALSE(hasCard(second));
  EXPECT_EQ(client.player().common().jianghun(), soulBefore + soul);
  EXPECT_EQ(client.player().common().coin(), coinsBefore - cost + coins);
}

TEST_F(StandinSoulRefinery, ChipsMeltByThePieceAndTheStackKeepsTheRest) {
  // A copy, because the melt lowers the count of the live stack and the old count is needed below.
  const proto::Item stack = chipStack();
  const auto& row = AllConfig::jianghun().at(stack.type_id());
  const int64_t soulBefore = client.player().common().jianghun(),
                coinsBefore = client.player().common().coin();
  const auto reply = refine(fmt::format("item_id {{ id: {} count: 3 }}", stack.id()));
  ASSERT_EQ(reply.result(), RefineReply::Success);
  EXPECT_EQ(items(stack.type_id()), stack.count() - 3);
  // Widened before the multiplication, so the product is computed in 64 bits.
  const int64_t gain = 3 * int64_t{row.currency()};
  EXPECT_EQ(client.player().common().jianghun(), soulBefore + (row.currency_type() == kSoulType ? gain : 0));
  EXPECT_EQ(client.player().common().coin(),
            coinsBefore - 3 * int64_t{row.cost()} + (row.currency_type() == kSoulType ? 0 : gain));
}

TEST_F(StandinSoulRefinery, AMeltIsRefusedWholeAndTakesNothing) {
  const auto idle = idleCards();
  // Enough idle cards for the request that names six of them.
  ASSERT_GE(idle.size(), 6u);
  const int spare = idle[0]->id();
  int lineUp = 0;
  for (const auto& card : client.player().state().card().card())
    if (card.is_active()) lineUp = card.id();
  const int mining = idle[1]->id();
  // The second idle card is put to work in the mine. It is also one of the six cards named below,
  // yet that request is expected to fail as NoSuchCardInBackupGroup and not as WorkInMine.
  client.edit([&](standin::Player& player) {
    player.inventory().findCard(mining)->set_state(proto::Card::MINE_WORK);
  });
  const proto::Item stack = chipStack();
  std::string sixCards, sevenKinds;
  for (size_t i = 0; i < 6; ++i) sixCards += fmt::format("card_id: {} ", idle[i]->id());
  for (size_t i = 0; i < 7; ++i)
    sevenKinds += fmt::format("item_id {{ id: {} count: 1 }} ", chipStack(i).id());
  const auto coins = client.player().common().coin();
  const int cards = client.player().state().card().card_size();

  // The requests are text, so odd ones are easy to write: an empty one, a card named twice, one
  // chip more than the stack holds, a count of 0. Naming cards and chips together has an answer of
  // its own, UNKNOWN.
  const std::pair<std::string, RefineReply::Result> cases[] = {
      {"", RefineReply::NoSuchCardInBackupGroup},
      {"card_id: 999999", RefineReply::NoSuchCardInBackupGroup},
      {fmt::format("card_id: {} card_id: {}", spare, spare), RefineReply::NoSuchCardInBackupGroup},
      {fmt::format("card_id: {}", lineUp), RefineReply::NoSuchCardInBackupGroup},
      {fmt::format("card_id: {}", mining), RefineReply::WorkInMine},
      {sixCards, RefineReply::NoSuchCardInBackupGroup},
      {sevenKinds, RefineReply::NoSuchItemInItemBag},
      {fmt::format("item_id {{ id: {} count: {} }}", stack.id(), stack.count() + 1),
       RefineReply::NoSuchItemInItemBag},
      {fmt::format("item_id {{ id: {} count: 0 }}", stack.id()), RefineReply::NoSuchItemInItemBag},
      {fmt::format("card_id: {} item_id {{ id: {} count: 1 }}", spare, stack.id()), RefineReply::UNKNOWN},
  };
  // No state is restored between requests, so a melt that went through by mistake would show in
  // the counts compared at the end.
  for (const auto& [text, result] : cases) {
    EXPECT_EQ(refine(text).result(), result) << text;
  }
  // Chips of one star melt for nothing, so the price is tried on the first chips that cost coins.
  const auto& bag = client.player().state().item().item();
  const auto found = std::ranges::find_if(bag, [](const proto::Item& item) {
    // Not every item has a melting row, so this lookup may return null and the price is read only
    // after that check.
    const auto* row = AllConfig::jianghun().find(item.type_id());
    return AllConfig::item().at(item.type_id()).item_type() == kCardChip && row && row->cost() > 0;
  });
  ASSERT_NE(found, bag.end());
  const proto::Item priced = *found;
  client.edit([](standin::Player& player) { player.common().set_coin(0); });
  // Four chips are within the stack, so with the coins at 0 it is the price that stops this melt
  // and not the count.
  EXPECT_EQ(refine(fmt::format("item_id {{ id: {} count: 4 }}", priced.id())).result(),
            RefineReply::NotEnoughCurrency);
  EXPECT_EQ(client.player().state().card().card_size(), cards);
  EXPECT_EQ(items(stack.type_id()), stack.count());
  EXPECT_EQ(items(priced.type_id()), priced.count());
  EXPECT_GT(coins, 0);
}

// What the client previews from the tables is what the rebirth pays, and the card goes.
TEST_F(StandinSoulRefinery, ARebirthPaysExactlyThePreviewForItsPrice) {
  const proto::Card* card = nullptr;
  for (const auto* idle : idleCards())
    if (AllConfig::unit().at(idle->config_id()).can_dismantle() > 0) card = idle;
  ASSERT_NE(card, nullptr);
  const int id = card->id();
  // The experience raises the card's level, so that the rebirth returns more than chips.
  client.edit(
      [id](standin::Player& player) { standin::addExperience(*player.inventory().findCard(id), 50000); });
  // The card is looked up again by its id, so that the pointer leads into the state as it is after
  // the edit.
  card = nullptr;
  for (const auto& owned : client.player().state().card().card())
    if (owned.id() == id) card = &owned;
  const auto& unit = AllConfig::unit().at(card->config_id());
  const auto materials =
      schema::rebirthMaterials(card->config_id(), standin::levelOf(*card), 1, client.player().level());
  ASSERT_GT(materials.size(), 1u) << "a raised card gives more than its chips";
  std::map<int, int64_t> expected;
  // Present holdings are noted in a pass of their own, before anything is added. If 10 are held
  // and the same item appears twice, with 3 and 2, the result is 10 + 3 + 2 = 15; in a single pass
  // the second entry would reset the sum and lose the 3.
  for (const auto& material : materials)
    if (material.kind == 6) expected[material.id] = items(material.id);
  // The unit's row decides whether the price is taken from coins or from gold, and the other
  // balance then pays nothing.
  const bool inCoins = unit.currency_type() == 1;
  int64_t coins = client.player().common().coin() - (inCoins ? unit.dismantle_cost() : 0);
  int64_t gold = client.player().common().money() - (inCoins ? 0 : unit.dismantle_cost());
  for (const auto& material : materials) {
    // Kind 6 is an item, 4 is coins and 5 is gold. Coins or gold among the materials are added to
    // the balance from which the price has already been taken.
    if (material.kind == 6) expected[material.id] += material.count;
    if (material.kind == 4) coins += material.count;
    if (material.kind == 5) gold += material.count;
  }

  const auto reply = rebirth(id);
  ASSERT_EQ(reply.state(), proto::CardResult::Ok);
  EXPECT_FALSE(hasCard(id));
  for (const auto& [itemId, count] : expected) EXPECT_EQ(items(itemId), count) << itemId;
  EXPECT_EQ(client.player().common().coin(), coins);
  EXPECT_EQ(client.player().common().money(), gold);
}

TEST_F(StandinSoulRefinery, ARebirthIsRefusedForACardThatMayNotGo) {
  int lineUp = 0, notDismantled = 0;
  for (const auto& card : client.player().state().card().card()) {
    if (card.is_active()) lineUp = card.id();
    if (AllConfig::unit().at(card.config_id()).can_dismantle() == 0) notDismantled = card.id();
  }
  const auto idle = idleCards();
  const int mining = idle.at(0)->id();
  client.edit([&](standin::Player& player) {
    player.inventory().findCard(mining)->set_state(proto::Card::MINE_WORK);
  });
  // The answer for the card in the mine depends on its unit: one that cannot be dismantled is
  // expected to be refused as NoSuchCardId, ahead of its work in the mine.
  const std::pair<int, proto::CardResult::State> cases[] = {
      {999999, proto::CardResult::NoSuchCardId},
      {lineUp, proto::CardResult::IsActiveCard},
      {mining, AllConfig::unit().at(idle[0]->config_id()).can_dismantle() > 0
                   ? proto::CardResult::IsMineCard
                   : proto::CardResult::NoSuchCardId},
      {notDismantled, proto::CardResult::NoSuchCardId},
  };
  const int cards = client.player().state().card().card_size();
  for (const auto& [id, state] : cases) {
    // An id of 0 means that the search above found no such card, and the case is left out.
    if (id == 0) continue;
    EXPECT_EQ(rebirth(id).state(), state) << id;
  }
  // No refused rebirth may have taken a card.
  EXPECT_EQ(client.player().state().card().card_size(), cards);
}

}  // namespace
