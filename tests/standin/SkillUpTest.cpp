/*
 * Sends skill experience requests through a logged-in client and checks the reply, the player's
 * books, coins and card afterwards. The fixture's lookups read the player's current state, while
 * the tests copy ids, counts and balances before a request so that they have something to compare
 * with. Books are named in a request by the id of their stack, not by their config id, which is
 * why a stack is looked up first.
 */
#include <gmock/gmock.h>

#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "protocol/enhance.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Reply = proto::UpdateCardSkillExperienceResult;
using State = proto::CardResult::State;

constexpr int kFirstBook = 21001001;

struct StandinSkillUp : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  // Null means the player has no such stack. The pointer leads into the player's state, so look it
  // up again after a request that spends books.
  const proto::Item* stackOf(int configId) const {
    for (const auto& item : client.player().state().item().item())
      if (item.type_id() == configId) return &item;
    return nullptr;
  }
  const proto::Card& card(int index = 0) const { return client.player().state().card().card(index); }
  const proto::Card* cardById(int id) const {
    for (const auto& found : client.player().state().card().card())
      if (found.id() == id) return &found;
    return nullptr;
  }
  // The cap comes from the lower of two levels, the unit's highest skill level and the card's own
  // level. With a limit of 60 and a card at level 40, the total experience of row 40 is the cap.
  int64_t capOf(const proto::Card& raised) const {
    const int top =
        std::min(AllConfig::unit().at(raised.config_id()).skill_level_max(), standin::levelOf(raised));
    return AllConfig::skillexp().at(top).total_exp();
  }
  // Each pair is a stack id and a count. raise(7, {{3, 2}}) sends "card_id: 7 book { id: 3 count:
  // 2 }"; the doubled braces are fmt's way of writing one. Entries are sent as given, repeated
  // stacks and zero counts included, which the refusal cases rely on.
  Reply raise(int cardId, const std::vector<std::pair<int, int>>& books) {
    std::string text = fmt::format("card_id: {} ", cardId);
    for (const auto& [id, count] : books) text += fmt::format("book {{ id: {} count: {} }} ", id, count);
    return client.ask<proto::UpdateCardSkillExperience, Reply>(text);
  }
};

TEST_F(StandinSkillUp, BooksAndCoinsBuyExperienceThatIsKeptAcrossARestart) {
  const proto::Item* book = stackOf(kFirstBook);
  ASSERT_NE(book, nullptr);
  ASSERT_GE(book->count(), 2);
  const auto& row = AllConfig::item().at(kFirstBook);
  const int cardId = card().id();
  const int64_t before = card().skill_experience(), coins = client.player().common().coin();
  const int held = book->count();
  // Both books must fit below the cap; otherwise the gain would be cut short and the sums below
  // would not hold.
  ASSERT_LT(before + 2 * row.bonus(2), capOf(card()));

  const auto reply = raise(cardId, {{book->id(), 2}});
  ASSERT_EQ(reply.state(), proto::CardResult::Ok);
  EXPECT_EQ(reply.client_sync().common().coin(), coins - 2 * row.skill_cost());
  EXPECT_EQ(cardById(cardId)->skill_experience(), before + 2 * row.bonus(2));
  // A stack that was used up may be gone altogether, which counts as 0.
  EXPECT_EQ(stackOf(kFirstBook) ? stackOf(kFirstBook)->count() : 0, held - 2);
  EXPECT_GE(reply.client_sync().card_size(), 1);

  host.restart();
  // A new client on the same account, so that the card is read from what the host has after its
  // restart.
  StandinClient again(host);
  again.logIn(client.account());
  for (const auto& kept : again.player().state().card().card()) {
    if (kept.id() == cardId) {
      EXPECT_EQ(kept.skill_experience(), before + 2 * row.bonus(2));
    }
  }
}

TEST_F(StandinSkillUp, ExperienceStopsAtTheSkillsCapAndACappedSkillIsRefused) {
  const proto::Item* top = stackOf(kFirstBook + 4);
  ASSERT_NE(top, nullptr);
  const int cardId = card().id();
  const int64_t cap = capOf(card());
  // Enough top books to pass the cap many times over.
  int count = 1;
  while (count < top->count() && count * AllConfig::item().at(kFirstBook + 4).bonus(2) < cap) ++count;
  // With a cap of 1000 and 300 a book, the loop stops at 4 books: 1200 is offered and 1000 is
  // kept. The stack has to be large enough to get there.
  ASSERT_EQ(raise(cardId, {{top->id(), count}}).state(), proto::CardResult::Ok);
  EXPECT_EQ(cardById(cardId)->skill_experience(), cap);

  const int64_t coins = client.player().common().coin();
  // The card now sits exactly on its cap, so even one of the smallest books is refused, and the
  // coins must not move.
  EXPECT_EQ(raise(cardId, {{stackOf(kFirstBook)->id(), 1}}).state(), proto::CardResult::SkillCouldNotGrowup);
  EXPECT_EQ(client.player().common().coin(), coins);
}

// Every refusal costs nothing.
TEST_F(StandinSkillUp, RefusalsTakeNeitherBooksNorCoins) {
  const proto::Item* book = stackOf(kFirstBook);
  ASSERT_NE(book, nullptr);
  const int bookId = book->id(), held = book->count(), cardId = card().id();
  int notABook = 0;
  for (const auto& item : client.player().state().item().item())
    if (AllConfig::item().at(item.type_id()).item_type() != 10) notABook = item.id();
  ASSERT_NE(notABook, 0);

  struct Case {
    const char* what;
    int card;
    std::vector<std::pair<int, int>> books;
    State state;
  };
  // The cases share one player without a reset, since a refusal must leave everything as it was.
  // In the last one neither entry exceeds the stack alone: with 5 held, 5 and 1 are asked for, and
  // only their sum of 6 gives it away.
  const std::vector<Case> cases = {
      {"an unknown card", 999999, {{bookId, 1}}, proto::CardResult::NoSuchCardId},
      {"an unknown stack", cardId, {{999999, 1}}, proto::CardResult::NoSuchItem},
      {"an item that is no book", cardId, {{notABook, 1}}, proto::CardResult::NoSuchItem},
      {"no books at all", cardId, {}, proto::CardResult::NoSuchItem},
      {"a count of nothing", cardId, {{bookId, 0}}, proto::CardResult::NoSuchItem},
      {"more books than held", cardId, {{bookId, held + 1}}, proto::CardResult::NeedMoreItem},
      {"one stack named twice past its count",
       cardId,
       {{bookId, held}, {bookId, 1}},
       proto::CardResult::NeedMoreItem},
  };
  const int64_t coins = client.player().common().coin(), experience = card().skill_experience();
  for (const auto& each : cases) {
    EXPECT_EQ(raise(each.card, each.books).state(), each.state) << each.what;
    EXPECT_EQ(stackOf(kFirstBook)->count(), held) << each.what;
    EXPECT_EQ(client.player().common().coin(), coins) << each.what;
    EXPECT_EQ(cardById(cardId)->skill_experience(), experience) << each.what;
  }
}

TEST_F(StandinSkillUp, TooFewCoinsIsRefused) {
  // A second account on the same host, with its coins set to 0. It has stacks and cards of its
  // own, so their ids are read from it and not from the fixture's client.
  StandinClient poor{host,
                     players::veteran().with([](standin::Player& player) { player.common().set_coin(0); })};
  int bookId = 0;
  for (const auto& item : poor.player().state().item().item())
    if (item.type_id() == kFirstBook) bookId = item.id();
  ASSERT_NE(bookId, 0);
  const int cardId = poor.player().state().card().card(0).id();
  const auto reply = poor.ask<proto::UpdateCardSkillExperience, Reply>(
      fmt::format("card_id: {} book {{ id: {} count: 1 }}", cardId, bookId));
  EXPECT_EQ(reply.state(), proto::CardResult::NeedMoreCoin);
}

}  // namespace
