/*
 * Tests raising a card to its next grade, which consumes other cards, items and coins by a recipe
 * from the configuration. One test uses the configured recipe and checks the costs and that the
 * result outlives a restart. The other puts its own recipe into the shared table, so that the
 * refusals and the final cost can be foreseen exactly. Cards are added by editing the player on
 * the server, and the requests go through the client with the ids that those edits returned.
 */
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "protocol/enhance.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using standin::Reward;
using Reply = proto::CardTurnbackResult;
using State = proto::CardResult;

constexpr int kStone = 20101001;
constexpr int kRaised = 11030101;
constexpr int kSpare = 14010101;  // Two copies go into the recipe below.
constexpr int kOther = 11040102;  // And one of these.
constexpr int kRecipeCoins = 700;

// The client is built from the host, so the host has to be declared before it.
struct StandinSurmount : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  // The configuration table is shared by the whole process, and during a test it may point at a
  // recipe inside this fixture. Without putting the former row back, later tests would read a
  // destroyed object. Null means that no row was replaced.
  void TearDown() override {
    if (_replaced) table().put(kRaised, _replaced);
  }
  static schema::RowIndex& table() { return *schema::AllConfig::Instance().findTable("combinesummary"); }
  // The raised card's recipe, for this test: two spare copies, another card, a stone and coins.
  void useOwnRecipe() {
    // The former row has to be fetched before put() takes its place, or there would be nothing to
    // restore.
    _replaced = table().find(kRaised);
    // An array holds a kind, an id and an amount: [8, card, 2] asks for two copies of a card, [6,
    // item, 1] for one item, and [4, 0, 700] for coins, which have no id. The doubled braces are
    // how the format string writes single ones.
    google::protobuf::TextFormat::ParseFromString(
        fmt::format(
            "id: {} target_type: 8 target_item: {} consume {{ array: [8, {}, 2] }} "
            "consume {{ array: [8, {}, 1] }} consume {{ array: [6, {}, 1] }} consume {{ array: [4, 0, {}] }}",
            kRaised, kRaised + 1, kSpare, kOther, kStone, kRecipeCoins),
        &_recipe);
    table().put(kRaised, &_recipe);
  }
  // The change runs after the card is added and within the same edit, so callers can reach the new
  // card as the last one in the list.
  int add(int configId, const players::Edit& change = {}) {
    int id = 0;
    client.edit([&](standin::Player& player) {
      proto::Card& card = player.inventory().addCard(configId);
      id = card.id();
      if (change) change(player);
    });
    return id;
  }
  // Null tells that the player no longer has the card, which is how the tests see that it was
  // consumed.
  const proto::Card* card(int id) const {
    for (const auto& each : client.player().state().card().card()) {
      if (each.id() == id) return &each;
    }
    return nullptr;
  }
  // Adds up all the stacks, since nothing here relies on the stones lying in a single one.
  int64_t stones() const {
    int64_t count = 0;
    for (const auto& stack : client.player().state().item().item())
      count += stack.type_id() == kStone ? stack.count() : 0;
    return count;
  }
  // The spares are sent in the order given, and that order matters: the first id answers the
  // recipe's first card material, the second the next.
  Reply surmount(int cardId, int configId, const std::vector<int>& spares) {
    std::string text = fmt::format("config_id: {} card_id: {}", configId, cardId);
    for (const int id : spares) text += fmt::format(" consume_id: {}", id);
    return client.ask<proto::CardTurnback, Reply>(text);
  }

  cfg::CombineSummaryConfig _recipe;
  const schema::Message* _replaced = nullptr;
};

TEST_F(StandinSurmount, ACardRisesAGradeInPlaceForItsStonesAndCoins) {
  const int raised = add(kRaised);
  const auto& recipe = AllConfig::combinesummary().at(kRaised);
  client.edit([](standin::Player& player) { player.treasury().grant(Reward::item(kStone, 100)); });
  // Taken after the grant, so the difference below is the cost alone.
  const int64_t coins = client.player().common().coin(), held = stones();

  const auto reply = surmount(raised, kRaised, {});
  ASSERT_EQ(reply.state(), State::Ok);
  ASSERT_EQ(reply.client_sync().card_size(), 1);
  // An update under the same id, not a removal and an addition: the card keeps its identity and
  // changes its configuration.
  EXPECT_EQ(reply.client_sync().card(0).action(), proto::ClientSync::Update);
  EXPECT_EQ(reply.client_sync().card(0).object().id(), raised);
  EXPECT_EQ(reply.client_sync().card(0).object().config_id(), recipe.target_item());
  int64_t stoneCost = 0, coinCost = 0;
  // Kind 4 goes to the coins and any other kind to the stones, which suits a recipe that consumes
  // nothing else: [6, stone, 5] and [4, 0, 700] would give 5 and 700.
  for (const auto& entry : recipe.consume()) (entry.array(0) == 4 ? coinCost : stoneCost) += entry.array(2);
  EXPECT_EQ(stones(), held - stoneCost);
  EXPECT_EQ(client.player().common().coin(), coins - coinCost);

  // A new client after the restart sees what the server had stored, not what it kept in memory.
  host.restart();
  StandinClient again(host);
  again.logIn(client.account());
  const auto& cards = again.player().state().card().card();
  EXPECT_TRUE(std::ranges::any_of(cards, [&](const proto::Card& each) {
    return each.id() == raised && each.config_id() == recipe.target_item();
  }));
}

TEST_F(StandinSurmount, SpareCardsAreNamedOncePerMaterialAndEveryRefusalCostsNothing) {
  useOwnRecipe();
  const int raised = add(kRaised);
  // Takes away whatever stones the veteran starts with, so that the last refusal below is for the
  // missing stone and the later count is exact.
  client.edit(
      [this](standin::Player& player) { (void)player.treasury().spend(Reward::item(kStone, stones())); });
  const int spare = add(kSpare), secondSpare = add(kSpare), other = add(kOther);
  const int onLineUp = add(kSpare, [](standin::Player& player) {
    player.state().mutable_card()->mutable_card()->rbegin()->set_is_active(true);
  });
  const int mining = add(kSpare, [](standin::Player& player) {
    player.state().mutable_card()->mutable_card()->rbegin()->set_state(proto::Card::MINE_WORK);
  });
  // Finds the first unit with no recipe, which therefore cannot rise; once it is found, `!top`
  // keeps later ones from replacing it.
  int top = 0;
  for (const auto& unit : AllConfig::unit()) {
    if (!top && !AllConfig::combinesummary().find(unit.id())) top = unit.id();
  }
  const int topGrade = add(top);
  const auto grant = [&](int64_t stoneCount) {
    client.edit(
        [stoneCount](standin::Player& player) { player.treasury().grant(Reward::item(kStone, stoneCount)); });
  };

  struct Case {
    int cardId, configId;
    std::vector<int> spares;
    State::State state;
  };
  // A card must match both its id and its configuration. One spare is named for each card material
  // even where two copies are needed, so {spare} lacks the second material, and {other, spare} has
  // the right cards in the wrong places. The last row names its cards correctly and fails for the
  // stone alone.
  const Case refusals[] = {
      {999999, kRaised, {spare, other}, State::NoSuchCard},
      {raised, kRaised + 1, {spare, other}, State::NoSuchCard},
      {topGrade, top, {}, State::NeedCardLevel},
      {raised, kRaised, {spare}, State::NeedMoreCard},
      {raised, kRaised, {999999, other}, State::NoSuchConsumedCard},
      {raised, kRaised, {raised, other}, State::ConsumedCardIdWrong},
      {raised, kRaised, {other, spare}, State::ConsumedCardIdWrong},
      {raised, kRaised, {onLineUp, other}, State::ConsumedCardIsActive},
      {raised, kRaised, {mining, other}, State::ConsumedCardInMine},
      {raised, kRaised, {spare, other}, State::NeedMoreItem},
  };
  const int64_t coins = client.player().common().coin();
  const int cards = client.player().state().card().card_size();
  for (const auto& [cardId, configId, spares, state] : refusals) {
    const auto reply = surmount(cardId, configId, spares);
    EXPECT_EQ(reply.state(), state) << State::State_Name(state);
    EXPECT_EQ(reply.client_sync().card_size(), 0) << State::State_Name(state);
  }
  EXPECT_EQ(client.player().common().coin(), coins);
  EXPECT_EQ(client.player().state().card().card_size(), cards);

  grant(1);
  // One coin short, with the stone now there. The stone must still be held after the refusal, so
  // nothing may be taken before all the costs are known to be covered.
  client.edit([](standin::Player& player) { player.common().set_coin(kRecipeCoins - 1); });
  EXPECT_EQ(surmount(raised, kRaised, {spare, other}).state(), State::NotEnoughCurrency);
  EXPECT_EQ(stones(), 1);
  client.edit([](standin::Player& player) { player.common().set_coin(kRecipeCoins); });

  // Two copies are needed and one is named: the other idle copy goes too, never the busy ones.
  const auto reply = surmount(raised, kRaised, {secondSpare, other});
  ASSERT_EQ(reply.state(), State::Ok);
  EXPECT_EQ(card(raised)->config_id(), kRaised + 1);
  // Three cards go: the named copy, the idle copy that was not named, and the other card. The
  // raised one stays in the count.
  EXPECT_EQ(client.player().state().card().card_size(), cards - 3);
  EXPECT_EQ(card(secondSpare), nullptr);
  EXPECT_EQ(card(other), nullptr);
  EXPECT_NE(card(onLineUp), nullptr);
  EXPECT_NE(card(mining), nullptr);
  EXPECT_EQ(client.player().common().coin(), 0);
  EXPECT_EQ(stones(), 0);
}

}  // namespace
