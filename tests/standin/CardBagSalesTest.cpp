/*
 * Sells cards and equipment from a veteran player's bag and checks the coins, what leaves the bag
 * and what stays in the collection. The tests pick their goods by looking through the player's
 * live state, send the ids in one request, and compare the reply with the state afterwards. A sale
 * goes through whole or not at all, so a refused request must leave both coins and goods as they
 * were.
 */
#include <gmock/gmock.h>

#include "config/equipment.pb.h"
#include "protocol/card_bag.pb.h"
#include "schema/AllConfig.h"
#include "schema/SalePrices.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using CardReply = proto::SellCardToSystemResult;
using EquipmentReply = proto::SellEquipmentToSystemResult;

struct StandinCardBagSales : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  // The veteran's cards outside the line-up, which wear nothing.
  std::vector<const proto::Card*> reserves() const {
    // The pointers lead into the player's live card list, so they can be relied on only until that
    // list changes; take ids and prices from them before a sale.
    std::vector<const proto::Card*> found;
    for (const auto& card : client.player().state().card().card()) {
      if (!card.is_active() && card.weapon() == 0 && card.armor() == 0 && card.adornment() == 0)
        found.push_back(&card);
    }
    return found;
  }
  const proto::Card& lineUpCard() const {
    for (const auto& card : client.player().state().card().card()) {
      if (card.is_active()) return card;
    }
    throw std::logic_error("no line-up");
  }
  CardReply sellCards(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += fmt::format("card_id: {} ", id);
    return client.ask<proto::SellCardToSystem, CardReply>(text);
  }
  EquipmentReply sellEquipment(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += fmt::format("equipment_id: {} ", id);
    return client.ask<proto::SellEquipmentToSystem, EquipmentReply>(text);
  }
};

TEST_F(StandinCardBagSales, IdleCardsAreSoldForTheirPriceAndStayInTheBook) {
  const auto idle = reserves();
  ASSERT_GE(idle.size(), 2u);
  const int first = idle[0]->id(), second = idle[1]->id();
  const int64_t price =
      schema::cardSalePrice(idle[0]->config_id()) + schema::cardSalePrice(idle[1]->config_id());
  const int64_t coins = client.player().common().coin();
  const int cards = client.player().state().card().card_size();
  const int book = client.player().state().collection().object_size();

  const auto reply = sellCards({first, second});
  ASSERT_EQ(reply.state(), CardReply::Ok);
  EXPECT_EQ(reply.client_sync().common().coin(), coins + price);
  ASSERT_EQ(reply.client_sync().card_size(), 2);
  EXPECT_EQ(reply.client_sync().card(0).action(), proto::ClientSync::Remove);
  EXPECT_EQ(client.player().state().card().card_size(), cards - 2);
  EXPECT_EQ(client.player().state().collection().object_size(), book);

  // The restarted host has to load the player from what was stored, so this shows that the sale
  // was saved and not just told to the client.
  host.restart();
  StandinClient again(host);
  again.logIn(client.account());
  EXPECT_EQ(again.player().common().coin(), coins + price);
  EXPECT_EQ(again.player().state().card().card_size(), cards - 2);
}

TEST_F(StandinCardBagSales, ACardSaleIsRefusedWholeForAnyCardThatMayNotGo) {
  const int idle = reserves().at(0)->id();
  const int lineUp = lineUpCard().id();
  int armed = 0;
  for (const auto& card : client.player().state().card().card()) {
    if (card.weapon() > 0 && !card.is_active()) armed = card.id();
  }
  const int mining = reserves().at(1)->id();
  client.edit([&](standin::Player& player) {
    player.inventory().findCard(mining)->set_state(proto::Card::MINE_WORK);
    // If no card outside the line-up has a weapon, one is armed here: the first piece of equipment
    // is taken off before it goes onto the third reserve. The first two reserves already serve as
    // the sellable and the mining card, and reserves does not look at the mining state, so the
    // positions have not shifted.
    if (armed == 0) {
      armed = reserves().at(2)->id();
      auto& piece = player.state().mutable_equipment()->mutable_equipment()->at(0);
      player.inventory().unequip(piece);
      player.inventory().equip(*player.inventory().findCard(armed), piece);
    }
  });
  const int64_t coins = client.player().common().coin();
  const int cards = client.player().state().card().card_size();
  // Three of the lists begin with a card that could be sold, so selling part of a list would show
  // in the coins and the card count checked below. An empty list is refused too, with
  // CouldNotSell.
  const std::pair<std::vector<int>, CardReply::State> cases[] = {
      {{idle, 999999}, CardReply::NoSuchCard},   {{idle, idle}, CardReply::SellAgain},
      {{idle, lineUp}, CardReply::IsActiveCard}, {{mining}, CardReply::IsMineCard},
      {{armed}, CardReply::HasEquipment},        {{}, CardReply::CouldNotSell}};
  for (const auto& [ids, state] : cases) {
    const auto reply = sellCards(ids);
    EXPECT_EQ(reply.state(), state) << CardReply::State_Name(state);
    EXPECT_EQ(reply.client_sync().card_size(), 0) << CardReply::State_Name(state);
  }
  EXPECT_EQ(client.player().common().coin(), coins);
  EXPECT_EQ(client.player().state().card().card_size(), cards);
}

TEST_F(StandinCardBagSales, OnlyUnwornEquipmentSells) {
  const proto::Equipment *worn = nullptr, *free = nullptr;
  for (const auto& piece : client.player().state().equipment().equipment()) {
    (piece.card_id() > 0 ? worn : free) = &piece;
  }
  ASSERT_TRUE(worn && free);
  // Copied before the sales, since selling removes the piece that free points to.
  const int wornId = worn->id(), freeId = free->id(), design = free->config_id();
  const int64_t price = AllConfig::equipment().at(free->config_id()).sell_price();
  const int64_t coins = client.player().common().coin();

  // The free piece appears in the first two refused lists and is still sold below, for exactly its
  // price on top of the first balance, so the refusals took and paid nothing.
  EXPECT_EQ(sellEquipment({freeId, wornId}).state(), EquipmentReply::CouldNotSell);
  EXPECT_EQ(sellEquipment({freeId, freeId}).state(), EquipmentReply::SellAgain);
  EXPECT_EQ(sellEquipment({123456789}).state(), EquipmentReply::NoSuchCard);
  const auto reply = sellEquipment({freeId});
  ASSERT_EQ(reply.state(), EquipmentReply::Ok);
  EXPECT_EQ(reply.client_sync().common().coin(), coins + price);
  ASSERT_EQ(reply.client_sync().equipment_size(), 1);
  EXPECT_EQ(reply.client_sync().equipment(0).action(), proto::ClientSync::Remove);
  // The book of designs seen keeps the sold one.
  const auto& book = client.player().state().equipment_statics();
  // Designs are listed by kind, and the kind of the piece sold is not known here, so the three
  // lists are joined.
  std::vector<int> seen(book.weapon_config_id().begin(), book.weapon_config_id().end());
  seen.insert(seen.end(), book.armor_config_id().begin(), book.armor_config_id().end());
  seen.insert(seen.end(), book.adornment_config_id().begin(), book.adornment_config_id().end());
  EXPECT_THAT(seen, testing::Contains(design));
}

}  // namespace
