/*
 * Checks the smaller features of the server one by one: names, the starter card, gift codes,
 * sharing, refills, items and the main task. The tests share only the fixture's host type, and
 * each makes its own clients, since some need a player without a name and others a fresh one.
 * Several follow a feature over midnight or a restart, where a daily count must begin again or a
 * used code must stay used.
 */
#include <gmock/gmock.h>

#include "base/Date.h"
#include "protocol/bag.pb.h"
#include "protocol/login.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "standin/player/Player.h"
#include "standin/tasks.pb.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using standin::Player;
using standin::Reward;

constexpr int kBun = 20801002;
constexpr int kSweepTicket = 21701001;
// The host's clock starts at ten in the morning, so this reaches midnight only if the test has not
// moved the clock before.
constexpr int64_t kUntilMidnight = 14 * base::kHour;

struct StandinFeatures : testing::Test {
  LogWatch log;
  StandinHost host;
};

TEST_F(StandinFeatures, ANicknameIsCheckedAndGivenOnce) {
  using Reply = proto::BindGameNickNameResult;
  host.createAccount(players::fresh().named("卧龙"));
  // Written with a radical that looks like the ordinary character, which the case near the end of
  // the list uses. The two must count as one name.
  host.createAccount(players::fresh().named("⻢超"));
  StandinClient client(host, players::newcomer());
  // A name the server proposes must also pass its own check, so it is the one accepted below.
  const auto suggested = client.ask<proto::PlayerQueryRndNameC2S, proto::PlayerQueryRndNameS2C>().name();
  // The order matters: a refusal leaves the player without a name and free to try again, whereas
  // after the accepted one even a good name is refused. One character is too short and six are too
  // many.
  const std::pair<std::string, Reply::State> cases[] = {{"", Reply::NameIsTooShort},
                                                        {"龙", Reply::NameIsTooShort},
                                                        {"一二三四五6", Reply::NameIsTooLong},
                                                        {"a<n/>", Reply::NameHasErrorCode},
                                                        {"a\\nb", Reply::NameHasErrorCode},
                                                        {"\u202e羽关", Reply::NameHasErrorCode},
                                                        {"系统", Reply::NameNotValid},
                                                        {"卧龙", Reply::NameConflictWithOther},
                                                        // Look-alikes of taken and reserved names.
                                                        {"卧龙\u200b", Reply::NameConflictWithOther},
                                                        {"卧\u200d龙", Reply::NameConflictWithOther},
                                                        {"ＧＭ", Reply::NameNotValid},
                                                        {"gm", Reply::NameNotValid},
                                                        {"G\u200cM", Reply::NameHasErrorCode},
                                                        {"\u200b\u200b龙", Reply::NameHasErrorCode},
                                                        {"GМ", Reply::NameNotValid},  // Cyrillic Em.
                                                        {"GΜ", Reply::NameNotValid},  // Greek Mu.
                                                        {"ɢᴍ", Reply::NameNotValid},
                                                        {"系統", Reply::NameNotValid},
                                                        {"管理員", Reply::NameNotValid},
                                                        {"卧\u2800龙", Reply::NameHasErrorCode},
                                                        {"卧龙\ue000", Reply::NameHasErrorCode},
                                                        {"卧\u0301龙", Reply::NameHasErrorCode},
                                                        {"卧\u2003龙", Reply::NameHasErrorCode},
                                                        {"m", Reply::NameIsTooShort},
                                                        {"马超", Reply::NameConflictWithOther},
                                                        {suggested, Reply::Ok},
                                                        {"凤雏", Reply::NoRightToChangeNickName}};
  for (const auto& [name, state] : cases) {
    // The name stands inside a quoted string of the protobuf text format, which reads the
    // backslash and n of one case as a line break.
    EXPECT_EQ((client.ask<proto::BindGameNickName, Reply>("nick_name: '" + name + "'").state()), state)
        << name;
  }
  EXPECT_EQ(client.player().name(), suggested);
}

// A name of megabytes is no name, and is answered as soon as a short one: the game waits for nobody's key.
// Measured against the same request refused before the name is looked at, which costs what its size costs.
TEST_F(StandinFeatures, AHugeNameIsRefusedAtOnce) {
  using Reply = proto::BindGameNickNameResult;
  StandinClient client(host, players::newcomer());
  // 3 << 20 is 3145728 letters, sent unchanged in both timed requests.
  const std::string huge = "nick_name: '" + std::string(3 << 20, 'a') + "'";
  const auto timed = [&](Reply::State state) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ((client.ask<proto::BindGameNickName, Reply>(huge).state()), state);
    return std::chrono::steady_clock::now() - started;
  };
  client
      .ask<proto::PlayerQueryRndNameC2S, proto::PlayerQueryRndNameS2C>();  // The first request sets up more.
  // Must come before the player is named, or the request would be refused without a look at the
  // name.
  const auto keyed = timed(Reply::NameIsTooLong);
  ASSERT_EQ((client.ask<proto::BindGameNickName, Reply>("nick_name: '凤雏'").state()), Reply::Ok);
  const auto unkeyed = timed(Reply::NoRightToChangeNickName);
  // The margin absorbs the noise of a busy machine: if the second request takes 40 ms, the first
  // may take up to 580 ms.
  EXPECT_LT(keyed, 2 * unkeyed + std::chrono::milliseconds(500));
}

TEST_F(StandinFeatures, OneStarterIsGivenAndLeadsTheFormation) {
  using Reply = proto::NewPlayerCardGiftResultS2C;
  StandinClient client(host, players::newcomer());
  const auto choose = [&](int drop) {
    return client.ask<proto::NewPlayerCardGiftC2S, Reply>(fmt::format("gift: {}", drop));
  };
  // This drop is not one of the starters, and the refusal does not use up the choice.
  EXPECT_EQ(choose(100010012).state(), Reply::GIFT_CODE_ERROR);

  // A copy, since a reference into the temporary reply would dangle after this line.
  const auto sync = choose(100000002).client_sync();
  EXPECT_GT(sync.common().score(), 0);
  ASSERT_EQ(sync.card_size(), 1);
  // The formation refers to the card by the id it was given as it was added, so both parts of the
  // sync must agree.
  EXPECT_EQ(sync.battle().battle().battle(0).cards(0).card(), sync.card(0).object().id());
  // Another starter is asked for, to show that the choice is made once and not once for each.
  EXPECT_EQ(choose(100000001).state(), Reply::HAS_GET_GIFT);
}

TEST_F(StandinFeatures, AGiftCodePaysOnce) {
  using Reply = proto::AwardCodeResultS2C;
  const auto redeem = [](StandinClient& client, const std::string& code) {
    return client.ask<proto::AwardCodeC2S, Reply>("code: '" + code + "'").error();
  };
  // Declared outside the block, so that it outlives the first client, which is gone before the
  // host restarts.
  StandinHost::Account account;
  {
    StandinClient first(host, players::fresh());
    account = first.account();
    const int64_t gold = first.player().common().money();
    EXPECT_EQ(redeem(first, "WRONG"), Reply::NOT_FOUND_CODE);
    // Lower case is accepted here, and the capitals sent after the restart count as the same code.
    EXPECT_EQ(redeem(first, "welcome"), Reply::NO_ERROR_CODE);
    EXPECT_EQ(first.take<proto::InstanceRefresh>().client().common().money(), gold + 100);
    EXPECT_EQ(redeem(first, "YUXI2026"), Reply::NO_ERROR_CODE);
  }
  host.restart();
  StandinClient first(host);
  first.logIn(account);
  EXPECT_EQ(redeem(first, "WELCOME"), Reply::YOU_USED_CODE);
  StandinClient second(host, players::fresh());
  // One code can be used once by each of these players, the other by one player only, hence the
  // different refusals.
  EXPECT_EQ(redeem(second, "WELCOME"), Reply::NO_ERROR_CODE);
  EXPECT_EQ(redeem(second, "YUXI2026"), Reply::CODE_IS_USEED);
}

TEST_F(StandinFeatures, SharingPaysAgainAfterMidnight) {
  using Reply = proto::ReqWechatShareResult;
  StandinClient client(host, players::fresh());
  const auto share = [&] { return client.ask<proto::ReqWechatShare, Reply>().state(); };
  EXPECT_EQ(share(), Reply::FistShare);
  // The last second of the day still counts as today; the next one turns the day and sends the
  // refresh.
  host.skip(kUntilMidnight - 1);
  EXPECT_EQ(share(), Reply::HasShared);
  host.tick(1);
  const auto daily = client.take<proto::InstanceRefresh>().client().changed_information();
  EXPECT_TRUE(daily.has_refresh() && daily.has_liveness() && daily.has_exchange());
  EXPECT_EQ(share(), Reply::FistShare);
}

TEST_F(StandinFeatures, RefillsGrowDearerUpToADailyLimit) {
  using Reply = proto::PlayerBuyFormStoreResultS2C;
  StandinClient client(host, players::fresh());
  const auto buy = [&](int count, int store = 3) {
    return client.ask<proto::PlayerBuyFormStoreC2S, Reply>(
        fmt::format("type: {} store_item: 3001 count: {}", store, count));
  };
  // The arguments are the count and then the store: this asks store 2 for an item it does not
  // sell.
  EXPECT_EQ(buy(1, 2).error(), Reply::NOT_FOUND_ITEM);
  EXPECT_EQ(buy(-1).error(), Reply::SYSTEM_ERROR);
  const auto sync = buy(3).client();
  // From 100 gold the first two cost 20 each and the third 40, which leaves 20, too little for a
  // fourth.
  EXPECT_EQ(sync.common().money(), 100 - 20 - 20 - 40);
  EXPECT_EQ(sync.item(0).object().count(), 3);
  EXPECT_EQ(buy(1).error(), Reply::NEED_MORE_MONEY);
  // The daily limit is checked before the price, as the 20 gold left would not pay for three
  // either.
  EXPECT_EQ(buy(3).error(), Reply::NOT_MORE_COUNT);

  host.skip(kUntilMidnight);
  const auto stores = client.take<proto::InstanceRefresh>().client().changed_information().increase_buy();
  const auto record = std::ranges::find(stores.store_records(), 3, &proto::StoreRecord::store_type);
  EXPECT_EQ(record->item(0).count(), 0);
  // The price has begun again at 20, exactly what was left the day before.
  EXPECT_EQ(buy(1).client().common().money(), 0);
}

TEST_F(StandinFeatures, UsingAnItemTradesItForItsBonus) {
  using Reply = proto::UseItemResultS2C;
  StandinClient client(host, players::fresh().with([](Player& player) {
    // The order of the grant decides the order of the stacks: buns at index 0, the ticket at index
    // 1.
    player.treasury().grant({Reward::item(kBun, 2), Reward::item(kSweepTicket)});
  }));
  // A copy from before any use, so that the id of the bun stack can still be sent after the stack
  // is gone.
  const auto stacks = client.player().state().item();
  const auto use = [&](int stack, int count) {
    return client.ask<proto::UseItemC2S, Reply>(
        fmt::format("item: {} count: {}", stacks.item(stack).id(), count));
  };
  EXPECT_EQ(use(1, 1).error(), Reply::ITEM_TYPE_NOT_ALLOW);
  EXPECT_EQ(use(0, 3).error(), Reply::NOT_HAS_ENOUGH_ITEM);
  // A negative count must not pass as less than what is held, which could add items instead of
  // taking them.
  EXPECT_EQ(use(0, -1).error(), Reply::NOT_HAS_ENOUGH_ITEM);
  const auto sync = use(0, 2).client();
  // Two buns give 30 spirit each on top of the 120 the player has.
  EXPECT_EQ(sync.changed_information().spirit().current(), 120 + 60);
  // Using the last of a stack removes it, so the sync tells of a removal and the id is unknown
  // afterwards.
  EXPECT_EQ(sync.item(0).action(), proto::ClientSync::Remove);
  EXPECT_EQ(use(0, 1).error(), Reply::NOT_FOUND_ITEM);
}

TEST_F(StandinFeatures, TheMainTaskFollowsTheStagesAndItsChain) {
  StandinClient client(host, players::fresh());
  const auto mainTask = [&] { return client.ask<proto::AskForTaskState, proto::TaskState>().main_task(); };
  EXPECT_EQ(mainTask().condition(0).current_state(), 0);
  client.edit([](Player& player) {
    // Cleared first, so that the stage added below is the only one the task can count.
    player.state().mutable_instance()->Clear();
    auto& stage = *player.state().mutable_instance()->add_instance();
    stage.set_stage(1010011);
    stage.set_result(stage.STAGE_STAR_2);
  });
  EXPECT_EQ(mainTask().condition(0).current_state(), 1);
  // Marking the task as finished in the server's own record is enough for the next of the chain to
  // be answered.
  client.edit([](Player& player) { player.part<record::Tasks>().add_finished(10101); });
  EXPECT_EQ(mainTask().config_id(), 10102);
}

}  // namespace
