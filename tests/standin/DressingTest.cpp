/*
 * Checks how a card's equipment is put on and taken off, through one request whose action and ids
 * decide what happens. Naming cards alone lets the server pick the pieces, while naming a piece as
 * well puts on that very one. The steps build on each other: the piece picked for the bare card is
 * taken off, put back by its id, then asked for once more.
 */
#include <gmock/gmock.h>

#include "protocol/equipment.pb.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using Reply = proto::ChangeCardEquipmentResultS2C;

struct StandinDressing : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  const proto::Card& card(int id) const {
    for (const auto& each : client.player().state().card().card()) {
      if (each.id() == id) return each;
    }
    throw std::logic_error("no such card");
  }
  Reply change(const std::string& text) { return client.ask<proto::ChangeCardEquipmentC2S, Reply>(text); }
};

TEST_F(StandinDressing, DressingWithoutAPieceFillsOnlyEmptySlotsWithFreePieces) {
  // Keeps the last card seen of either kind; the veteran must hold at least one of both.
  int bare = 0, armed = 0;
  for (const auto& each : client.player().state().card().card()) {
    (each.weapon() == 0 ? bare : armed) = each.id();
  }
  ASSERT_TRUE(bare && armed);
  const int weapon = card(armed).weapon();

  // The good card comes first in the request, so this shows that the unknown one stops the whole
  // request before anything is worn.
  EXPECT_EQ(change(fmt::format("action: Dress card_id: {} card_id: 999999", bare)).error(),
            Reply::NOT_FOUND_CARD);
  EXPECT_EQ(card(bare).weapon(), 0) << "a refusal dresses nobody";
  const auto reply = change(fmt::format("action: Dress card_id: {} card_id: {}", bare, armed));
  ASSERT_EQ(reply.error(), Reply::NO_ERROR_CODE);
  EXPECT_GT(card(bare).weapon(), 0);
  EXPECT_EQ(card(armed).weapon(), weapon);
  EXPECT_GT(reply.client_sync().equipment_size(), 0);
  EXPECT_GT(reply.client_sync().card_size(), 0) << "the card and the piece both change";

  const int piece = card(bare).weapon();
  EXPECT_EQ(change(fmt::format("action: UnDress equipment_id: {}", piece)).error(), Reply::NO_ERROR_CODE);
  EXPECT_EQ(card(bare).weapon(), 0);
  EXPECT_EQ(change(fmt::format("action: Dress card_id: {} equipment_id: {}", bare, piece)).error(),
            Reply::NO_ERROR_CODE);
  EXPECT_EQ(card(bare).weapon(), piece);
  // The piece is already on this card, so the same request is now refused.
  EXPECT_EQ(change(fmt::format("action: Dress card_id: {} equipment_id: {}", bare, piece)).error(),
            Reply::CARD_IS_DRESS_EQUIPMENT);
}

}  // namespace
