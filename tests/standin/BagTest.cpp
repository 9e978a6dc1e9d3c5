/*
 * Exercises what a player can do with the bag: using, selling and combining items, feeding them to
 * cards and buying more cells. Each test grants a fresh player exact amounts, sends requests and
 * checks the reply's sync as well as what is left in the stored state. Refusals are mostly tried
 * before the successful request, so the amounts checked afterwards also prove that a refused
 * request took nothing. Requests for using, selling and feeding name a stack by its own id, while
 * combining names the config id.
 */
#include <gmock/gmock.h>

#include "base/Date.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "protocol/bag.pb.h"
#include "protocol/enhance.pb.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using standin::Player;
using standin::Reward;

constexpr int kKey = 20601001;
constexpr int kBox = 20701001;
constexpr int kVipCard = 21301001;
constexpr int kTruceSign = 21801001;
constexpr int kBun = 20801002;
constexpr int kAle = 22401001;  // 100 experience.
constexpr int kFirstBook = 21001001;
constexpr int kSecondBook = 21001002;
constexpr int kStartingCells = 60;

struct StandinBag : testing::Test {
  LogWatch log;
  StandinHost host;
};

// Finds the id of the first stack of this item, or 0 when the player holds none. The id belongs to
// the stack and differs from the config id, which is why the requests look it up here.
int stackOf(const StandinClient& client, int configId) {
  for (const auto& stack : client.player().state().item().item()) {
    if (stack.type_id() == configId) return stack.id();
  }
  return 0;
}

// Adds up all stacks of the item, so the result stays right if the units are spread over several;
// none gives 0.
int64_t countOf(const StandinClient& client, int configId) {
  int64_t count = 0;
  for (const auto& stack : client.player().state().item().item()) {
    if (stack.type_id() == configId) count += stack.count();
  }
  return count;
}

// A card chip whose general the player does not hold yet.
const cfg::CombineSummaryConfig& chipRecipe(const Player& player) {
  // Compares roots rather than config ids, so holding another form of the same general counts as
  // owning it.
  const auto owned = [&](int unitId) {
    const int root = AllConfig::unit().at(unitId).unit_root();
    return std::ranges::any_of(player.state().card().card(), [&](const auto& card) {
      return AllConfig::unit().at(card.config_id()).unit_root() == root;
    });
  };
  // A combine row may have no item of the same id, so the pointer is tested before the item type
  // is read.
  const auto* recipe = AllConfig::combinesummary().findIf([&](const auto& row) {
    const auto* source = AllConfig::item().find(row.id());
    return source && source->item_type() == 3 && !owned(row.target_item());
  });
  // The returned reference needs a row to point to, and a clear failure here beats a puzzling one
  // later in the test.
  if (!recipe) throw std::logic_error("no card chip to combine");
  return *recipe;
}

TEST_F(StandinBag, BoxesTakeKeysAndCardsAndSignsAddTime) {
  using Reply = proto::UseItemResultS2C;
  StandinClient client(host, players::fresh().with([](Player& player) {
    player.treasury().grant(
        {Reward::item(kBox, 3), Reward::item(kKey, 2), Reward::item(kVipCard, 2), Reward::item(kTruceSign)});
  }));
  const auto use = [&](int configId, int count) {
    return client.ask<proto::UseItemC2S, Reply>(
        fmt::format("item: {} count: {}", stackOf(client, configId), count));
  };
  const int64_t coins = client.player().common().coin();
  // Three boxes against two keys are refused as a whole. Opening two then leaves one box and no
  // key, which shows that the refusal opened nothing.
  EXPECT_EQ(use(kBox, 3).error(), Reply::NOT_HAS_ENOUGH_KEY);
  const auto opened = use(kBox, 2);
  ASSERT_EQ(opened.error(), Reply::NO_ERROR_CODE);
  EXPECT_EQ(opened.client().common().coin(), coins + 2 * 2000);
  EXPECT_EQ(countOf(client, kBox), 1);
  EXPECT_EQ(countOf(client, kKey), 0);
  EXPECT_EQ(countOf(client, 22401004), 2 * 2);

  const int64_t now = host.now();
  EXPECT_EQ(use(kVipCard, 1).client().vip_state().end_time(), now + 30 * base::kDay);
  // The second card adds to the end of the first instead of starting from now: 30 days become 60.
  // The clock does not move between the two uses.
  EXPECT_EQ(use(kVipCard, 1).client().vip_state().end_time(), now + 60 * base::kDay);
  ASSERT_EQ(use(kTruceSign, 1).error(), Reply::NO_ERROR_CODE);
  EXPECT_EQ(client.player().state().item().item_size(), 3);  // The box, the wine and the book are left.
}

TEST_F(StandinBag, SellingPaysThePriceOfEachUnit) {
  using Reply = proto::SellItemToSystemResult;
  StandinClient client(
      host, players::fresh().with([](Player& player) { player.treasury().grant(Reward::item(kBun, 3)); }));
  const auto sell = [&](int stack, int count) {
    return client.ask<proto::SellItemToSystem, Reply>(fmt::format("item_id: {} count: {}", stack, count));
  };
  const int bun = stackOf(client, kBun);
  const int64_t coins = client.player().common().coin();
  EXPECT_EQ(sell(bun, 4).state(), Reply::NotEnoughItem);
  // Selling nothing is refused with the same word as selling four out of three.
  EXPECT_EQ(sell(bun, 0).state(), Reply::NotEnoughItem);
  EXPECT_EQ(sell(bun + 1000, 1).state(), Reply::NoSuchItem);
  const auto sold = sell(bun, 2);
  ASSERT_EQ(sold.state(), Reply::Ok);
  EXPECT_EQ(sold.client_sync().common().coin(), coins + 2 * AllConfig::item().at(kBun).sell_price());
  // The sync carries the stack as it is after the sale: 3 - 2 = 1.
  EXPECT_EQ(sold.client_sync().item(0).object().count(), 1);
}

TEST_F(StandinBag, CellsCostMoreByTheRowAndStopAtTheLimit) {
  using Reply = proto::OpenItemCellResult;
  StandinClient client(
      host, players::fresh().with([](Player& player) { player.state().mutable_common()->set_coin(4000); }));
  const auto open = [&](int count) {
    return client.ask<proto::OpenItemCell, Reply>(fmt::format("count: {}", count));
  };
  EXPECT_EQ(open(0).state(), Reply::WrongCount);
  // The limit is judged before the price: 200 cells would also cost far more than the 4000 coins
  // at hand, yet the answer is about the count.
  EXPECT_EQ(open(200).state(), Reply::TooMuchCellCount);
  const auto opened = open(3);  // 1000 each for the first five.
  ASSERT_EQ(opened.state(), Reply::Ok);
  EXPECT_EQ(opened.client_sync().common().coin(), 1000);
  EXPECT_EQ(opened.client_sync().common().limit().max_item_bag_size(), kStartingCells + 3);
  EXPECT_EQ(opened.client_sync().common().added_buy().item_cell(), 3);
  // These would be the fourth, fifth and sixth cells. The sixth lies beyond the first five and
  // costs 2000, so the sum is 4000 while only 1000 coins are left.
  EXPECT_EQ(open(3).state(), Reply::NotEnoughCurrency);  // 1000 + 1000 + 2000.
  EXPECT_EQ(client.player().common().limit().max_item_bag_size(), kStartingCells + 3);
}

TEST_F(StandinBag, CombinesTakeTheirMaterialsAndGiveTheTarget) {
  StandinClient client(host, players::fresh());
  // Picked for this very player, because a general already held would make the first combine fail
  // with HasSameCard.
  const auto& recipe = chipRecipe(client.player());
  const int chips = recipe.consume(0).array(2);
  client.edit([&](Player& player) {
    player.treasury().grant({Reward::item(recipe.id(), chips), Reward::item(kFirstBook, 7)});
  });

  using Books = proto::ItemCombineToItemResult;
  const auto books = [&](int count) {
    return client.ask<proto::ItemCombineToItem, Books>(
        fmt::format("table_id: {} count: {}", kFirstBook, count));
  };
  // One combine takes three books: three would need 9 of the 7, while two take 6, leave 1 and give
  // two of the second book.
  EXPECT_EQ(books(3).state(), Books::NotEnoughItems);
  ASSERT_EQ(books(2).state(), Books::Ok);
  EXPECT_EQ(countOf(client, kFirstBook), 1);
  EXPECT_EQ(countOf(client, kSecondBook), 2);

  using Cards = proto::ItemCombineToCardResult;
  const auto card = [&](int configId) {
    return client.ask<proto::ItemCombineToCard, Cards>(fmt::format("config_id: {} count: 1", configId));
  };
  // The book does combine, but into an item, so it is refused as a source of cards although one is
  // still in the bag.
  EXPECT_EQ(card(kFirstBook).state(), Books::NotCombinable);
  const auto made = card(recipe.id());
  ASSERT_EQ(made.state(), Books::Ok);
  ASSERT_EQ(made.client_sync().card_size(), 1);
  EXPECT_EQ(made.client_sync().card(0).object().config_id(), recipe.target_item());
  EXPECT_EQ(made.client_sync().collection(0).object().state(), proto::CardPicture::HasOwned);
  EXPECT_EQ(countOf(client, recipe.id()), 0);
  // The first combine used up the chips. New ones are granted so that the refusal comes from the
  // general now held and not from missing materials.
  client.edit([&](Player& player) { player.treasury().grant(Reward::item(recipe.id(), chips)); });
  EXPECT_EQ(card(recipe.id()).state(), Books::HasSameCard);
}

TEST_F(StandinBag, FeedingUpdatesOneCardUpToTheLordsLevel) {
  using Reply = proto::EatCardResult;
  StandinClient client(host, players::fresh().atLevel(3).with([](Player& player) {
    player.treasury().grant({Reward::item(kAle, 50), Reward::item(kBun, 1)});
  }));
  const int card = client.player().state().card().card(0).id();
  const auto feed = [&](int cardId, int stack, int units) {
    std::string entries;
    // Writes one entry of count 1 per unit, all naming the same stack. With 51 units each entry
    // could be met by the stack of 50 on its own, so the refusal below shows that the entries are
    // added up.
    for (int unit = 0; unit < units; ++unit) entries += fmt::format(" items {{ id: {} count: 1 }}", stack);
    return client.ask<proto::EatCard, Reply>(fmt::format("card: {}{}", cardId, entries));
  };
  const int ale = stackOf(client, kAle);
  EXPECT_EQ(feed(card + 1000, ale, 1).error(), Reply::NOT_FOUND_CARD);
  // The player does hold a bun, but it is no food for cards, and that is answered as a lack of
  // items.
  EXPECT_EQ(feed(card, stackOf(client, kBun), 1).error(), Reply::NOT_HAS_ENOUGH_ITEM);
  EXPECT_EQ(feed(card, ale, 51).error(), Reply::NOT_HAS_ENOUGH_ITEM);

  const auto fed = feed(card, ale, 40);
  ASSERT_EQ(fed.error(), Reply::NO_ERROR_CODE);
  ASSERT_EQ(fed.client_sync().card_size(), 1);
  EXPECT_EQ(fed.client_sync().card(0).action(), proto::ClientSync::Update);
  // Forty ales offer 40 * 100 = 4000 experience, but the card stops at the total of the row for
  // level 3, the lord's level. All forty are still spent, which leaves 10.
  EXPECT_EQ(fed.client_sync().card(0).object().experience(), AllConfig::cardlevelupexp().at(3).total_exp());
  EXPECT_EQ(countOf(client, kAle), 10);
  // Ten ales remain, so only the card's level can be the reason for this refusal.
  EXPECT_EQ(feed(card, ale, 1).error(), Reply::CARD_LEVEL_MAX);
}

}  // namespace
