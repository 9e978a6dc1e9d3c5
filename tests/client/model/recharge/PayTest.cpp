/*
 * Feeds the recharge model server messages and reads back its queries, goods lists, purchases and
 * prompts. Goods lists are found by their order of arrival, so the order of the replies in a test
 * is part of what it checks. The model is a shared instance, and the fixture itself serves as the
 * chooser of a channel for the VIP card.
 */
#include "client/model/recharge/Pay.h"

#include <fmt/format.h>

#include "config/shop.pb.h"
#include "protocol/recharge.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kMonthCard[] = "list { id: 30 goods_type: 2 count: 30 channel: 'mycard' payment_code: 'm30' }";

class PayModel : public support::ModelTest, public VipCardChooser {
protected:
  PayModel() { logIn("nick_name: 'a&b=备'"); }

  // Messages sent earlier are taken and dropped first, so the names returned belong to this call
  // alone. The request also discards the goods lists received so far.
  std::vector<std::string> query(const std::string& payChannels) {
    takeSent<proto::CommodityQueryC2S>();
    channels.payChannels = payChannels;
    pay.reqPayDataWithMoneyType();
    std::vector<std::string> names;
    for (const auto& request : takeSent<proto::CommodityQueryC2S>()) names.push_back(request.channel());
    return names;
  }
  // The empty data block makes the reply count; one without it takes no place among the lists.
  void offer(const std::string& goods) { receive<proto::CommodityListS2C>(goods + " data {}"); }
  void chooseVipCardChannel() override { ++choosings; }

  Pay& pay = Pay::Instance();
  int choosings = 0;
};

TEST_F(PayModel, EachChannelIsQueriedAndTheAppStoreByRegion) {
  device.localeIdentifier = "zh_TW";
  EXPECT_THAT(query("appstore,mycard"), ElementsAre("appstore", "mycard"));
  device.platform = shell::Platform::IPhone;
  EXPECT_THAT(query("appstore,mycard"), ElementsAre("appstoretw", "mycard"));
  device.localeIdentifier = "en_US";
  EXPECT_THAT(query("appstore"), ElementsAre("appstore"));
}

TEST_F(PayModel, ListsAreFoundByArrivalAndOnlyUsableRepliesCount) {
  query("mycard,gashPlus");
  offer("");
  receive<proto::CommodityListS2C>("list { id: 9 }");
  offer("list { id: 1 price: 19.99 } list { id: 2 price: 4.999 }");
  receive<proto::CommodityListS2C>("list { id: 3 } data { data { id: 1 count: 2 } }");

  // The empty list with a data block holds place 1 and the reply without one holds none, so goods
  // 1 and 2 are at place 2. 4.999 is cut to 499 cents, not rounded. The bought count came with a
  // later list and still reaches goods 1, while goods 2 has no count rather than 0.
  const CommodityList& first = *pay.getPayListDataByIndex(2);
  EXPECT_EQ(first.at(0)->cents, 1999);
  EXPECT_EQ(first.at(1)->cents, 499);
  EXPECT_EQ(first.at(0)->alreadyBuyCount, 2);
  EXPECT_EQ(first.at(1)->alreadyBuyCount, std::nullopt);

  // With googleWorld among the channels the same index reaches one list further: 2 finds the third
  // list, and 3 runs past the end.
  channels.payChannels = "googleWorld,mycard";
  EXPECT_EQ(pay.getPayListDataByIndex(2)->at(0)->goodsId, 3);
  EXPECT_EQ(pay.getPayListDataByIndex(3), nullptr);
  query("mycard");
  EXPECT_EQ(pay.getPayListDataByIndex(1), nullptr);
}

// A price that is not a finite amount, which only a damaged reply brings, leaves its goods out of the list.
TEST_F(PayModel, GoodsWithoutAPriceThatCentsCanHoldAreLeftOut) {
  query("mycard");
  // 1e300 and -1e19 lie outside the 64-bit range even before the step to cents, and converting
  // such a number to an integer is undefined in C++.
  offer(
      "list { id: 1 price: inf } list { id: 2 price: nan } list { id: 3 price: 1e300 } list { id: 4 price: "
      "-1e19 }"
      " list { id: 5 price: 6.5 }");
  const CommodityList& list = *pay.getPayListDataByIndex(1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.at(0)->goodsId, 5);
  EXPECT_EQ(list.at(0)->cents, 650);
}

TEST_F(PayModel, APurchaseHandsTheShellEightEncodedPairs) {
  pay.setPayServerIdAndName("7", "S 1");
  offer(kMonthCard);
  const auto method = support::parse<cfg::PayChannelConfig>("array: 'A/B' cuid: 'TWD'");
  pay.purchase(*pay.getPayListDataByIndex(1)->at(0), &method);

  const shell::Purchase& order = device.purchases.at(0);
  EXPECT_EQ(std::tie(order.goodsId, order.playerId, order.paymentCode, order.serverId, order.channel),
            std::tuple(30, kPlayerId, "m30", "7", "mycard"));
  // Values are percent-encoded and the separators are not: the last character of the name becomes
  // its three UTF-8 bytes, and a space becomes %20, not a plus sign.
  EXPECT_EQ(order.parameters,
            "roleName=a%26b%3D%E5%A4%87&serverName=S%201&balance=1000&userLevel=50&paid=A%2FB&cuid=TWD&"
            "service=0&erpid=0");
}

TEST_F(PayModel, TheMonthCardIsBoughtAtOnceUnlessThereIsAChoiceOfChannels) {
  pay.setVipCardChooser(this);
  pay.autoBuyVipCard();
  EXPECT_THAT(device.purchases, IsEmpty());

  offer(kMonthCard);
  pay.autoBuyVipCard();
  // Set directly, because query would discard the month card's list that the chooser case still
  // needs.
  channels.payChannels = "googleWorld,mycard";
  pay.autoBuyVipCard();
  EXPECT_EQ(device.purchases.size(), 1u);
  EXPECT_EQ(choosings, 1);
}

TEST_F(PayModel, AnOrderIsCreditedReportedAndAcknowledged) {
  device.platform = shell::Platform::IPad;
  channels.downloadChannel = "appstore";
  keyValues.setString("centre_name", "ann");
  offer("list { id: 1 price: 19.99 type: 'USD' }");
  offer(kMonthCard);

  receive<proto::PlatformOrderResultS2C>(
      "order: 'o1' commodity: 1 money: 60 point: 6 firstPoint: 60 data { data { id: 1 count: 1 } } client { "
      "common {" +
      common("money: 1126") + "} }");
  EXPECT_EQ(player().getMoney(), 1126);
  EXPECT_EQ(pay.getPayListDataByIndex(1)->at(0)->alreadyBuyCount, 1);
  // The sum told is 60 money + 6 point + 60 firstPoint = 126, the same step that takes the balance
  // from 1000 to 1126.
  EXPECT_EQ(prompts.alerts.at(0).text, _tr("charge_success_for_money_%{count}", {{"count", 126}}));
  EXPECT_THAT(
      device.calls,
      Contains(
          "TalkingDataSdk.onPay(account=ann, amount=1999, currencyType=USD, orderId=o1, payType=AppStore)"));

  for (const auto& [days, key] :
       {std::pair{7, "buy_week_card_success_%{day}"}, {30, "buy_month_card_success_%{day}"}}) {
    // Goods 404 is in no list, yet the prompt still comes. A begun day counts as a whole one, so 7
    // days and one second are told as 8.
    receive<proto::PlatformOrderResultS2C>(
        fmt::format("commodity: 404 vip: {} client {{ vip_state {{ end_time: {} }} }}", days,
                    kStartTime + days * base::kDay + 1));
    EXPECT_EQ(prompts.alerts.back().text, _tr(key, {{"day", days + 1}}));
  }

  // An order that brought nothing is no success to tell of.
  const auto alerts = prompts.alerts.size();
  receive<proto::PlatformOrderResultS2C>("order: 'o2' commodity: 1 money: 0");
  EXPECT_EQ(prompts.alerts.size(), alerts);
}

}  // namespace
}  // namespace client
