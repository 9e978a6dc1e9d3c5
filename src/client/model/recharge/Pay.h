#pragma once

#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/Weak.h"
#include "client/model/recharge/Commodity.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class PurchaseHistory;
}

namespace client {

// Lets the player pick the channel through which a VIP card is paid.
class VipCardChooser {
public:
  virtual void chooseVipCardChannel() = 0;

protected:
  ~VipCardChooser() = default;
};

// Real-money goods: their lists per payment channel, the hand-off to the shell and the order's result.
class Pay : public base::Service<Pay>, public base::Owner {
public:
  struct Server {
    std::string id;
    std::string name;
  };

  Pay();

  void reqPayDataWithMoneyType();
  int getPayChannelsCount() const;
  bool getHasGooglePay() const;
  // Positions count from 1: Google or Amazon, MyCard, the three Gash+ areas, PayPal. Null without such a
  // list.
  const CommodityList* getPayListDataByIndex(int position) const;

  // The shell takes over; only a purchase that succeeds is ever heard of again.
  void purchase(const Commodity& goods, const cfg::PayChannelConfig* method = nullptr) const;
  void autoBuyVipCard();
  void setVipCardChooser(base::Weak<VipCardChooser> chooser) { _chooser = std::move(chooser); }

  // Every order result, once the gains, the history and the receipt have been taken care of.
  base::Signal<const proto::PlatformOrderResultS2C&>& ordered() { return _ordered; }

  void setPayServerIdAndName(std::string id, std::string name) { _server = {std::move(id), std::move(name)}; }
  const Server& getPayServerIdAndName() const { return _server; }
  void setPayPram4GashChannel(const cfg::PayChannelConfig* method) { _gashMethod = method; }
  const cfg::PayChannelConfig* getPayPram4GashChannel() const { return _gashMethod; }

private:
  void onCommodityListS2C(const proto::CommodityListS2C& reply);
  void InitPayHistoryData(const proto::PurchaseHistory& history);
  void init30DayVipCardGoodsData();
  void onPlatformOrderResultS2C(const proto::PlatformOrderResultS2C& result);
  const Commodity* findGoods(int goodsId) const;

  std::vector<CommodityList> _payListData;
  CommodityList _goodsList;
  std::shared_ptr<Commodity> _vipCardData;
  Server _server;
  const cfg::PayChannelConfig* _gashMethod = nullptr;
  base::Weak<VipCardChooser> _chooser;
  // As it was at the last call for the month card.
  int _payChannelCount = 0;
  base::Signal<const proto::PlatformOrderResultS2C&> _ordered;
};

}  // namespace client
