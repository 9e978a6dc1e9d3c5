#include <gmock/gmock.h>

#include "config/card.pb.h"
#include "config/draw.pb.h"
#include "config/item.pb.h"
#include "protocol/draw.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using standin::Reward;
using LoyaltyReply = proto::DrawCardUseLoyaltyResult;
using LoyaltyFreeReply = proto::LoyaltyFreeDrawCardResult;
using ItemFreeReply = proto::FreeDrawCardResult;
using QuickReply = proto::QuickDrawCardUseItemResult;
using GreatReply = proto::GreatDrawCardResultS2C;

constexpr int kDrawBag = 21101001;
// Rows of the greatbonus table, sent as configId: the first makes one draw, the second ten.
constexpr int kShuOnce = 21, kShuTen = 22;

// Members are built in the order they are declared and destroyed in reverse, so the log watch
// outlives the host, and the host is there before the client that is given it.
struct StandinDraws : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  const standin::Player& player() const { return client.player(); }
  // Gold is held in two purses and a price may come out of either, so the tests compare the sum.
  int64_t gold() const { return player().common().money() + player().common().point(); }
  int cards() const { return player().state().card().card_size(); }
  // Sets the bags to exactly this count whatever the player held, by spending the surplus or
  // granting the lack.
  void setBags(int count) {
    client.edit([count](standin::Player& player) {
      const int64_t held = player.inventory().itemCount(kDrawBag);
      if (held > count) (void)player.treasury().spend(Reward::item(kDrawBag, held - count));
      if (held < count) player.treasury().grant(Reward::item(kDrawBag, count - held));
    });
  }
  // Lowers the limit to the cards now held, so that not even one more fits.
  void fillCardBag() {
    client.edit([](standin::Player& player) {
      player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size());
    });
  }
  // Gives the player every general of the item draw's pool, so that each draw comes as chips.
  void ownWholeItemPool() {
    client.edit([](standin::Player& player) {
      for (const auto& reward :
           standin::rewardsOfDrops(AllConfig::guidebonus().at(1).drop_data(), player.level()))
        player.inventory().addCard(reward.id);
      // One place is left free because a limit equal to the cards held is refused as a full bag.
      // One is enough even for ten draws, as chips take no place.
      player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size() + 1);
    });
  }
};

TEST_F(StandinDraws, PaidDrawsTakeTheirPriceAndNameEveryGeneral) {
  struct Case {
    const char* what;
    std::function<void(StandinDraws&)> prepare;
    std::string request;  // QuickDrawCardUseItem, or DrawCardUseLoyalty with "loyalty " before it.
    int state;
    int64_t goldTaken;
    int cardsNamed;
  };
  // Ten draws take nine bags, so with three in hand six are missing and are paid at 200 gold
  // apiece, 1200 in all. The full bag comes last because nothing raises the lowered limit again.
  const std::vector<Case> cases = {
      {"one draw with a bag", [](StandinDraws& t) { t.setBags(1); }, "config_id: 1 cell_id: 3007",
       QuickReply::Ok, 0, 1},
      {"ten draws, six bags short", [](StandinDraws& t) { t.setBags(3); }, "config_id: 2 cell_id: 3007",
       QuickReply::Ok, 6 * 200, 10},
      {"a cell that sells something else", [](StandinDraws& t) { t.setBags(0); },
       "config_id: 1 cell_id: 3001", QuickReply::NoSuchCell, 0, 0},
      {"a full card bag", [](StandinDraws& t) { t.fillCardBag(); }, "config_id: 1 cell_id: 3007",
       QuickReply::CardBagFull, 0, 0},
  };
  // One after the other, on the same player.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    test.prepare(*this);
    // Read after prepare, so that the difference is what the request alone took.
    const int64_t before = gold();
    const auto reply = client.ask<proto::QuickDrawCardUseItem, QuickReply>(test.request);
    EXPECT_EQ(reply.state(), test.state);
    EXPECT_EQ(before - gold(), test.goldTaken);
    EXPECT_EQ(reply.cards_size(), test.cardsNamed);
  }
}

// Without bags the ten draws would cost 9 * 200 = 1800 gold, against the 100 left in the two
// purses together.
TEST_F(StandinDraws, GoldShortForTheMissingBagsTakesNothing) {
  setBags(0);
  client.edit([](standin::Player& player) {
    player.common().set_money(100);
    player.common().set_point(0);
  });
  const int before = cards();
  const auto reply = client.ask<proto::QuickDrawCardUseItem, QuickReply>("config_id: 2 cell_id: 3007");
  EXPECT_EQ(reply.state(), QuickReply::NotEnoughMoney);
  EXPECT_EQ(gold(), 100);
  EXPECT_EQ(cards(), before);
}

TEST_F(StandinDraws, LoyaltyDrawsAreCheckedAndPaidInLoyalty) {
  const int64_t loyalty = player().common().loyalty();
  auto reply = client.ask<proto::DrawCardUseLoyalty, LoyaltyReply>("config_id: 2");
  EXPECT_EQ(reply.state(), LoyaltyReply::Ok);
  EXPECT_EQ(player().common().loyalty(), loyalty - AllConfig::erniebonus().at(2).cost());
  EXPECT_EQ(reply.cards_size(), 10);

  // 99 does not cover even the single draw of row 1, and the refusal must leave it whole.
  client.edit([](standin::Player& player) { player.common().set_loyalty(99); });
  reply = client.ask<proto::DrawCardUseLoyalty, LoyaltyReply>("config_id: 1");
  EXPECT_EQ(reply.state(), LoyaltyReply::NotEnoughLoyalty);
  EXPECT_EQ(player().common().loyalty(), 99);
}

TEST_F(StandinDraws, AFreeDrawComesOncePerIntervalAndTellsOnlyItsSync) {
  auto reply = client.ask<proto::FreeDrawCard, ItemFreeReply>();
  EXPECT_EQ(reply.state(), ItemFreeReply::Ok);
  EXPECT_TRUE(reply.has_client_sync());
  EXPECT_EQ(player().state().last_free_draw_time(), host.now());
  const auto itemFree = [this] { return client.ask<proto::FreeDrawCard, ItemFreeReply>().state(); };
  // The loyalty draw keeps a free turn of its own: it is still free right after the item draw has
  // used up its turn.
  const auto loyaltyFree = [this] {
    return client.ask<proto::LoyaltyFreeDrawCard, LoyaltyFreeReply>().state();
  };
  EXPECT_EQ(itemFree(), ItemFreeReply::NotFree);
  // Two days on, the item draw is free again.
  host.skip(48 * 3600);
  EXPECT_EQ(itemFree(), ItemFreeReply::Ok);
  EXPECT_EQ(loyaltyFree(), LoyaltyFreeReply::Ok);
  EXPECT_EQ(loyaltyFree(), LoyaltyFreeReply::NotFree);
}

TEST_F(StandinDraws, GeneralsAlreadyOwnedComeAsTheirChips) {
  ownWholeItemPool();
  setBags(9);
  const int before = cards();
  const auto reply = client.ask<proto::QuickDrawCardUseItem, QuickReply>("config_id: 2 cell_id: 3007");
  ASSERT_EQ(reply.state(), QuickReply::Ok);
  EXPECT_EQ(cards(), before) << "no new card";
  EXPECT_EQ(reply.cards_size(), 10);
  // The reply names the general drawn even when chips are given in its place. The second and third
  // numbers of its puzzle drop are the chip's item type and amount, summed here because one
  // general can come up several times in ten draws.
  std::map<int, int64_t> chips;
  for (const int unit : reply.cards()) {
    const auto& drop = AllConfig::unit().at(unit).card_puzzle_drop();
    chips[drop[1]] += drop[2];
  }
  for (const auto& change : reply.client_sync().item()) {
    // The sync may list other changed items too, such as the bags spent, and these are passed
    // over.
    if (chips.contains(change.object().type_id())) {
      // At least, not exactly, which leaves room for chips held before the draw.
      EXPECT_GE(change.object().count(), chips[change.object().type_id()]);
    }
  }
  // The loop above would pass on an empty list, so this makes sure that something was told.
  EXPECT_FALSE(reply.client_sync().item().empty());
}

TEST_F(StandinDraws, TheLimitedTimeDrawIsFreeOnceGuaranteesItsStarAndChecksGold) {
  const auto draw = [this](int row, int free) {
    return client.ask<proto::GreatDrawCardC2S, GreatReply>(fmt::format("configId: {} free: {}", row, free));
  };
  auto reply = draw(kShuOnce, 1);
  EXPECT_EQ(reply.error(), GreatReply::NO_ERROR_CODE);
  EXPECT_EQ(draw(kShuOnce, 1).error(), GreatReply::NOT_FREE);
  // Taken after the free draw and its refusal, so that only the ten draws are measured.
  const int64_t before = gold();
  reply = draw(kShuTen, 0);
  ASSERT_EQ(reply.error(), GreatReply::NO_ERROR_CODE);
  EXPECT_EQ(before - gold(), AllConfig::greatbonus().at(kShuTen).cost());
  // One free draw and ten paid ones; the refused one is not counted.
  EXPECT_EQ(player().common().statics().draw_card_great_count(), 11);
  // The tenth of the player's draws is the star of Monday's pool.
  const auto& monday = AllConfig::drop().at(AllConfig::greatbonus().at(kShuOnce).drops(1));
  // The free draw was the first, so the tenth is the ninth of this batch, at index 8.
  EXPECT_EQ(reply.cards(8), monday.drop_data(0).array(1));

  client.edit([](standin::Player& player) {
    player.common().set_money(10);
    player.common().set_point(0);
  });
  EXPECT_EQ(draw(kShuOnce, 0).error(), GreatReply::NOT_ENOUGH_MONEY);
  EXPECT_EQ(gold(), 10);
}

TEST_F(StandinDraws, TheTickerAnswersANewKeyWithItsListAndTheLatestWithout) {
  using Reply = proto::AskForDrawTenCardInformationResult;
  auto reply = client.ask<proto::AskForDrawTenCardInformation, Reply>("key: 0");
  EXPECT_GT(reply.key(), 0);
  EXPECT_FALSE(reply.card().empty());
  const int64_t key = reply.key();
  // Asking with the key just received means the list is already known, so only the key comes back.
  reply = client.ask<proto::AskForDrawTenCardInformation, Reply>(fmt::format("key: {}", key));
  EXPECT_EQ(reply.key(), key);
  EXPECT_TRUE(reply.card().empty());
}

}  // namespace

namespace {

TEST_F(StandinDraws, GoldPaidForDrawsCountsTowardsARunningRebateOfTheirSize) {
  // Both offers are put in the record as running for another day, so that the draws below fall
  // within them.
  client.edit([this](standin::Player& player) {
    for (const int id : {1002, 1003}) {
      auto& record = *player.state().mutable_rebate()->add_list();
      record.set_rebate_id(id);
      record.set_rebate_end_time(host.now() + 86400);
    }
  });
  // Returns a copy, since the fallback is a temporary. That empty record reads as zero throughout.
  const auto rebate = [this](int id) {
    for (const auto& record : player().state().rebate().list())
      if (record.rebate_id() == id) return record;
    return proto::DrawCardRebate{};
  };
  const auto draw = [this](int row) {
    return client.ask<proto::GreatDrawCardC2S, GreatReply>(fmt::format("configId: {} free: 0", row)).error();
  };
  const int64_t once = AllConfig::greatbonus().at(kShuOnce).cost();
  // The fourth draw is paid for and succeeds, but adds neither to the count nor to the pending
  // gold.
  for (int time = 0; time < 4; ++time) ASSERT_EQ(draw(kShuOnce), GreatReply::NO_ERROR_CODE);
  EXPECT_EQ(rebate(1002).current_draw_count(), 3) << "the offer counts three one-draws";
  EXPECT_EQ(rebate(1002).rebate_tem_money(), 3 * once);
  EXPECT_EQ(rebate(1003).current_draw_count(), 0);

  // With no bags left the whole price is gold, which makes the amount credited for ten draws 9 *
  // 200 = 1800.
  setBags(0);
  ASSERT_EQ((client.ask<proto::QuickDrawCardUseItem, QuickReply>("config_id: 2 cell_id: 3007").state()),
            QuickReply::Ok);
  EXPECT_EQ(rebate(1003).rebate_tem_money(), 9 * 200);
}

}  // namespace
