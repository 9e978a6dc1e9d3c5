/*
 * Drives the bag's model through the player's actions (using, selling, combining, buying cells,
 * feeding a card), with the test playing the server. A test puts stacks into the package by syncs,
 * calls the model, reads the requests it sent, then hands in a reply written as text-format
 * protobuf. The fixture's slots note the popups asked for, the redraws and the floated gains, and
 * the tests compare these with the toasts and questions in prompts. Order matters: takeSent and
 * takeToasts empty what they return, while the fixture's own records keep growing through a test
 * unless it clears them.
 */
#include "client/model/bag/BagPropsData.h"

#include <type_traits>

#include "client/model/item/Props.h"
#include "client/model/package/ItemUse.h"
#include "client/model/package/Package.h"
#include "protocol/bag.pb.h"
#include "protocol/enhance.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;

// give() keeps the last seven digits as the stack's id, so config id 20801002 becomes stack
// 801002. A sale names its item by that stack id, a combination by the full config id.
constexpr int kBun = 20801002;
constexpr int kBox = 20701001;
constexpr int kKey = 20601001;
constexpr int kVipCard = 21301001;
constexpr int kAle = 22401001;
constexpr int kFirstBook = 21001001;
constexpr int kSecondBook = 21001002;

class BagModel : public support::ModelTest {
protected:
  BagModel() {
    logIn();
    bagPropsData().setShown(true);
    // The question is kept whole because its onChosen is how a test answers the popup. The maximum
    // is also listed, to show how many popups opened and in what order.
    bagPropsData().countAsked().connect(this, [this](const BagPropsData::CountQuestion& question) {
      asked.push_back(question.maximum);
      lastQuestion = question;
    });
    bagPropsData().listChanged().connect(this, [this] { ++listRedraws; });
    // A redraw that names no page is noted as -1.
    bagPropsData().pageChanged().connect(this, [this](const BagPropsData::PageRedraw& redraw) {
      pageRedraws.push_back(redraw.page.value_or(-1));
    });
    bagPropsData().gainFloated().connect(this,
                                         [this](const GainedItem& gain) { floated.push_back(gain.count); });
  }
  // Pairs with the constructor's setShown(true). A test may have hidden the bag already, so this
  // can be the second hide in a row.
  ~BagModel() override { bagPropsData().setShown(false); }

  // Gives the player a stack, whose id is its config id's last digits.
  const Props& give(int configId, int count) {
    // Doubled braces are fmt's way to write the literal braces of the text format. Giving the same
    // config id twice reuses the stack's id.
    sync(fmt::format("item {{ action: Add object {{ id: {} type_id: {} count: {} }} }}", configId % 10000000,
                     configId, count));
    return *package().getPropsByConfigId(configId);
  }

  std::vector<int> asked;
  // Empty until the first popup, so a test reads it just after an action that opens one.
  std::optional<BagPropsData::CountQuestion> lastQuestion;
  int listRedraws = 0;
  std::vector<int> pageRedraws;
  std::vector<int64_t> floated;
};

// The count popup offers at most a hundred, and no more boxes than keys; some things go one at a time.
TEST_F(BagModel, UsingOffersWhatTheStackAndItsKeysAllow) {
  // 250 buns are cut to the cap of 100.
  bagPropsData().useItem(give(kBun, 250));
  bagPropsData().useItem(give(kBox, 5));
  EXPECT_THAT(asked, ElementsAre(100));  // No key yet: the box is refused before any popup.
  EXPECT_EQ(prompts.takeToasts().back(), _tr("no key"));
  asked.clear();
  give(kKey, 2);
  // Five boxes and two keys: the smaller number, 2, becomes the popup's maximum.
  bagPropsData().useItem(*package().getPropsByConfigId(kBox));
  EXPECT_THAT(asked, ElementsAre(2));
  // Opening the popup sends nothing; the request waits for onChosen and carries the number chosen.
  EXPECT_TRUE(takeSent<proto::UseItemC2S>().empty());

  lastQuestion->onChosen(2);
  EXPECT_EQ(takeSent<proto::UseItemC2S>().at(0).count(), 2);
  receive<proto::UseItemResultS2C>("error: NOT_HAS_ENOUGH_KEY");
  EXPECT_EQ(prompts.takeToasts().back(), _tr("no key"));

  // A VIP card of three, and a single box whatever the keys, go to the server at once, one at a time.
  sync("item { action: Update object { id: 601001 type_id: 20601001 count: 0 } }");
  // The keys are at nought by now, yet the single box is still sent: with one box there is neither
  // a popup nor a refusal on the spot.
  for (const int single : {kVipCard, kBox}) {
    bagPropsData().useItem(give(single, single == kVipCard ? 3 : 1));
    const auto sent = takeSent<proto::UseItemC2S>();
    ASSERT_EQ(sent.size(), 1u) << single;
    EXPECT_EQ(sent[0].count(), 1);
    receive<proto::UseItemResultS2C>("error: ITEM_TYPE_NOT_ALLOW");
  }
  // This 2 is left from the popup for the boxes, so neither of the single uses opened another.
  EXPECT_THAT(asked, ElementsAre(2));
}

TEST_F(BagModel, AVipCardTellsTheDaysLeftToTheNearestDay) {
  give(kVipCard, 2);
  bagPropsData().useItem(*package().getPropsByConfigId(kVipCard));
  const int64_t now = Clock::Instance().getCurServerUtcTime();
  // The time left is 29 * 86400 + 12 * 3600 = 2,548,800 seconds, or 29.5 days, which reads as 30;
  // cutting off the fraction would give 29.
  receive<proto::UseItemResultS2C>(fmt::format(
      "error: NO_ERROR_CODE client {{ vip_state {{ end_time: {} }} item {{ action: Update object {{ id: {} "
      "type_id: {} count: 1 }} }} }}",
      now + 29 * 86400 + 12 * 3600, kVipCard % 10000000, kVipCard));
  ASSERT_FALSE(prompts.alerts.empty());
  EXPECT_EQ(prompts.alerts.back().text, _tr("been vip %{day}", {{"day", 30}}));
  EXPECT_GT(listRedraws, 0);
}

// Both the bag and the quick purchase use items: each reads only the answer to its own question.
TEST_F(BagModel, AUseThatTheBagAskedForBringsTheQuickPurchaseNothing) {
  // One text serves both replies, so a difference in what gained() holds comes from who asked, not
  // from what was brought.
  const std::string brought = fmt::format(
      "error: NO_ERROR_CODE client {{ item {{ action: Add object {{ id: {} type_id: {} count: 3 }} }} }}",
      kBun % 10000000, kBun);
  itemUse().use(give(kAle, 2).getId(), 1);
  receive<proto::UseItemResultS2C>(brought);
  EXPECT_EQ(itemUse().gained().size(), 1u);

  bagPropsData().useItem(give(kVipCard, 3));
  // Nothing was taken since the first use, so both requests are counted here: one from itemUse(),
  // one from the bag.
  ASSERT_EQ(takeSent<proto::UseItemC2S>().size(), 2u);
  receive<proto::UseItemResultS2C>(brought);
  // The entry from the first reply is gone as well; it does not carry over to the bag's use.
  EXPECT_TRUE(itemUse().gained().empty());
}

// A reply that arrives after the bag has gone, or that another screen asked for, changes the inventory and
// redraws the list, but floats and asks nothing for an item that nobody remembers.
TEST_F(BagModel, AReplyWithNothingRememberedIsAppliedWithoutItsItemsEffects) {
  bagPropsData().useItem(give(kBun, 1));
  // Hiding the bag between the request and its reply is what makes it forget the item.
  bagPropsData().setShown(false);
  receive<proto::UseItemResultS2C>(fmt::format(
      "error: NO_ERROR_CODE client {{ item {{ action: Remove object {{ id: {} type_id: {} count: 0 }} }} "
      "changed_information {{ spirit {{ current: 130 }} }} }}",
      kBun % 10000000, kBun));
  EXPECT_EQ(package().getPropsByConfigId(kBun), nullptr);
  // The fixture's slots stay connected while the bag is hidden, so the redraw is still counted.
  EXPECT_EQ(listRedraws, 1);
  EXPECT_TRUE(floated.empty());
  EXPECT_TRUE(prompts.rewardLists.empty());

  // Buying cells is forgotten in the same way: the new maximum is stored and the list redrawn, but
  // no page redraw follows.
  bagPropsData().buyItemCell(3, 6, 7);
  bagPropsData().setShown(false);
  receive<proto::OpenItemCellResult>("state: Ok client_sync { common { " +
                                     common("limit { max_item_bag_size: 103 }") + " } }");
  EXPECT_EQ(player().getMaxItemBagCount(), 103);
  EXPECT_TRUE(pageRedraws.empty());
  EXPECT_EQ(listRedraws, 2);
}

// The reply gives totals, not gains: spirit becomes 130, and the float shows the 30 that were
// added. The stack goes from 3 to 2 and keeps its place, so a page redraw is enough; a sale that
// removes its stack redraws the list instead.
TEST_F(BagModel, UsingABunFloatsItsOneGainAndRedrawsItsPageWhileSomeAreLeft) {
  bagPropsData().useItem(give(kBun, 3));
  lastQuestion->onChosen(1);
  receive<proto::UseItemResultS2C>(fmt::format(
      "error: NO_ERROR_CODE client {{ item {{ action: Update object {{ id: {} type_id: {} count: 2 }} }} "
      "changed_information {{ spirit {{ current: 130 }} }} }}",
      kBun % 10000000, kBun));
  EXPECT_THAT(floated, ElementsAre(30));
  EXPECT_THAT(pageRedraws, ElementsAre(-1));
  EXPECT_EQ(listRedraws, 0);
}

TEST_F(BagModel, SellingAsksFirstFromThreeStarsAndFloatsTheCoins) {
  bagPropsData().sellToSystem(give(kAle, 1));
  EXPECT_EQ(takeSent<proto::SellItemToSystem>().at(0).count(), 1);
  receive<proto::SellItemToSystemResult>("state: NotSellItem");
  EXPECT_EQ(prompts.takeToasts().back(), _tr("ITEM_SALE_FORBID"));

  // The ale above went out at once, but a bun has three stars, so its request is held back until
  // the question is confirmed.
  bagPropsData().sellToSystem(give(kBun, 1));
  EXPECT_TRUE(takeSent<proto::SellItemToSystem>().empty());
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0].text, _tr("confire to sale %{rank} star?", {{"rank", 3}}));
  prompts.questions[0].onConfirm();
  EXPECT_EQ(takeSent<proto::SellItemToSystem>().at(0).item_id(), kBun % 10000000);
  receive<proto::SellItemToSystemResult>(fmt::format(
      "state: Ok client_sync {{ common {{ {} }} item {{ action: Remove object {{ id: {} type_id: {} }} }} }}",
      common("coin: 100225"), kBun % 10000000, kBun));
  // The same rule as for spirit: a new total of 100,225 coins floats as 225.
  EXPECT_THAT(floated, ElementsAre(225));
  // The successful sale accounts for this one redraw; the refused one changed no stack and caused
  // none.
  EXPECT_EQ(listRedraws, 1);
}

TEST_F(BagModel, CombiningIsLimitedByMaterialsAndCoinsAndAsksFromTenUp) {
  const Props& books = give(kFirstBook, 9);
  const auto& limits = bagPropsData().computeMergeLimits(books);
  // One merge takes three books, so 9 allow 3. The reply below fits: one merge leaves 6 and adds
  // one second book.
  EXPECT_EQ(limits.mergedNumMax, 3);
  EXPECT_TRUE(limits.isCoinEnough);
  bagPropsData().startMerge(books);
  const auto once = takeSent<proto::ItemCombineToItem>();
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0].table_id(), kFirstBook);
  // Three merges are possible, but that is below ten, so no popup opens and a single one is sent.
  EXPECT_EQ(once[0].count(), 1);
  receive<proto::ItemCombineToItemResult>(fmt::format(
      "state: Ok client_sync {{ item {{ action: Update object {{ id: {} type_id: {} count: 6 }} }} item {{ "
      "action: Add object {{ id: 1001002 type_id: {} count: 1 }} }} }}",
      kFirstBook % 10000000, kFirstBook, kSecondBook));
  EXPECT_EQ(package().getPropsNumByConfigId(kSecondBook), 1);
  // The first stack remains, but a new one has joined it, so the list is redrawn.
  EXPECT_EQ(listRedraws, 1);

  const Props& many = give(kFirstBook, 200);
  // By materials alone, 200 books would allow 66 merges (200 / 3, rounded down); the limit is
  // still 50. That is ten or more, so startMerge asks for a number first.
  EXPECT_EQ(bagPropsData().computeMergeLimits(many).mergedNumMax, 50);
  bagPropsData().startMerge(many);
  EXPECT_THAT(asked, ElementsAre(50));
  receive<proto::ItemCombineToItemResult>("state: NotEnoughItems");  // Nobody asked: only the word shows.
  EXPECT_EQ(prompts.takeToasts().back(), _tr("not enough material"));
}

TEST_F(BagModel, FeedingSendsOneEntryForEveryUnitAndNamesTheCardThatGrew) {
  std::vector<int> grown;
  bagPropsData().cardFed().connect(this, [&](int card) { grown.push_back(card); });
  // Repeated ids are not summed: 77 given three times makes three entries of one, not one entry of
  // three.
  bagPropsData().useExpProp({77, 77, 77}, 5);
  const auto sent = takeSent<proto::EatCard>().at(0);
  EXPECT_EQ(sent.card(), 5);
  ASSERT_EQ(sent.items_size(), 3);
  for (const auto& entry : sent.items()) EXPECT_EQ(std::pair(entry.id(), entry.count()), std::pair(77, 1));

  // This refusal is silent and reports no grown card, but the loading sign must still go away.
  receive<proto::EatCardResult>("error: NOT_FOUND_CARD");
  EXPECT_TRUE(prompts.takeToasts().empty());
  EXPECT_TRUE(grown.empty());
  EXPECT_FALSE(prompts.isLoading);

  // Card 5 is added so that the update in the next reply has a card to change.
  sync("card { action: Add object { id: 5 config_id: 12050201 } }");
  bagPropsData().useExpProp({77}, 5);
  // Taken and dropped, so that the last check sees just what the empty list sent: nothing.
  takeSent<proto::EatCard>();
  receive<proto::EatCardResult>(
      "error: NO_ERROR_CODE client_sync { card { action: Update object { id: 5 } } }");
  EXPECT_THAT(grown, ElementsAre(5));
  bagPropsData().useExpProp({}, 5);
  EXPECT_TRUE(takeSent<proto::EatCard>().empty());
}

// What the player reads when the server refuses one of the bag's requests: each word its text, and for a
// word the bag has no text of its own, "system error" for a use, "fail to sale" for a sale, the word itself
// for a combination, and nothing for opening cells or feeding a card.
TEST_F(BagModel, EachRefusalOfTheBagsRequestsReadsAsItsOwnText) {
  using Refusal = std::pair<std::string, std::vector<std::string>>;
  // The type_identity argument carries the reply's type, which lets the lambda deduce Reply from
  // an ordinary call. No request comes before these replies, so the texts depend on the reply
  // alone. Whole toast lists are compared: an empty list demands silence, and an extra toast fails
  // too.
  const auto toasts = [this]<class Reply>(std::type_identity<Reply>, const std::vector<Refusal>& refusals) {
    for (const auto& [reply, texts] : refusals) {
      receive<Reply>(reply);
      std::vector<std::string> expected;
      for (const auto& key : texts) expected.push_back(_tr(key));
      EXPECT_EQ(prompts.takeToasts(), expected) << reply;
      EXPECT_FALSE(prompts.isLoading) << reply;
    }
  };
  toasts(std::type_identity<proto::UseItemResultS2C>{},
         {{"error: NOT_HAS_ENOUGH_ITEM", {"wrong number"}},
          {"error: ERROR_ITEM", {"no such item"}},
          {"error: NOT_FOUND_ITEM", {"no such item"}},
          {"error: ITEM_TYPE_NOT_ALLOW", {"wrong item type"}},
          {"error: NO_TALENT_LEVEL_UP", {"no talent levelup"}},
          {"error: PLAYER_LEVEL_LIMIT", {"player_level_limit"}},
          {"error: NOT_HAS_ENOUGH_KEY", {"no key"}},
          {"error: UNKNOWN", {"system error"}}});
  toasts(std::type_identity<proto::SellItemToSystemResult>{}, {{"state: NoSuchItem", {"no such item"}},
                                                               {"state: NotSellItem", {"ITEM_SALE_FORBID"}},
                                                               {"state: NotEnoughItem", {"fail to sale"}}});
  toasts(std::type_identity<proto::OpenItemCellResult>{},
         {{"state: TooMuchCellCount", {"cells number exceed"}}, {"state: WrongCount", {}}});
  toasts(std::type_identity<proto::ItemCombineToItemResult>{},
         {{"state: NotEnoughItems", {"not enough material"}},
          {"state: NeedMoreBagCell", {"need more bag cell"}},
          {"state: NotEnoughCurrency", {"not enough coin"}},
          {"state: NotEnoughLeaderPower", {"not enough leadship"}},
          {"state: NotFoundTargetCard", {"no such card"}},
          {"state: HasSameCard", {"no_need_combine_card_again"}}});
  // The three kinds of combination have separate reply messages; this one and the next check that
  // a word reads the same in each.
  toasts(std::type_identity<proto::ItemCombineToCardResult>{},
         {{"state: HasSameCard", {"no_need_combine_card_again"}}});
  toasts(std::type_identity<proto::ItemCombineToEquipmentResult>{},
         {{"state: NeedMoreBagCell", {"need more bag cell"}}});
  toasts(std::type_identity<proto::EatCardResult>{}, {{"error: NOT_HAS_ENOUGH_ITEM", {"not enough material"}},
                                                      {"error: CARD_LEVEL_MAX", {"can_not_beyond_player_lv"}},
                                                      {"error: NEED_MORE_COIN", {"not enough coin"}},
                                                      {"error: NOT_FOUND_CARD", {}}});

  // Kept out of the helper, which would pass the expected word through _tr; here it must appear
  // just as the server wrote it.
  receive<proto::ItemCombineToItemResult>("state: NotCombinable");
  EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"NotCombinable"}) << "the word itself";
  // Too little gold for the cells: the offer of the recharge tab.
  receive<proto::OpenItemCellResult>("state: NotEnoughCurrency");
  EXPECT_TRUE(prompts.takeToasts().empty());
  // For a combination the same word is a toast, but for cells it is a question. A size of one also
  // shows that the refusals above asked nothing.
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0].text, _tr("money_limit_ask"));
}

}  // namespace
}  // namespace client
