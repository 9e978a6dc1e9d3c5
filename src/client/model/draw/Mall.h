#pragma once

#include <array>
#include <optional>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/draw/RebateRecord.h"
#include "client/model/shop/ShopListener.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class DrawCardRebateList;
}

namespace client {

// The draw hall: its ticker request, the free draws' red dot, the draw rebates and the market's new-stock
// hint.
class Mall : public base::Service<Mall> {
public:
  // Rebates 1001, 1002 (one draw) and 1003 (ten draws), in this order.
  using RebateSlots = std::array<std::optional<RebateRecord>, 3>;

  static constexpr int kOneDrawRebate = 1;
  static constexpr int kTenDrawRebate = 2;

  void reqNoticeInfo(int key) const;
  bool getHasLotteryNewEvent() const;

  void setRebateData(const proto::DrawCardRebateList& records);
  void updateRebateData(const proto::DrawCardRebateList& records);
  // At logout: the next player must not see these rebates.
  void clearRebateData() { _rebates = {}; }
  const RebateSlots& getRebateData() const { return _rebates; }
  bool isShowRebateView(int slot) const;
  bool hasTenLotteryRebateReward() const;

  void setMallHasNewTipEvent(bool hasNewStock) { _hasNewStock = hasNewStock; }
  void setHasNewTip(bool hasNewStock) { _hasNewStock = hasNewStock; }
  bool getHasNewTip() const;
  void setUseMoneyOrVIPRefreshMarket(bool isPaid) { _isRefreshPaid = isPaid; }
  bool isUseMoneyOrVIPRefreshMarket() const { return _isRefreshPaid; }

  void setShopCollectView(base::Weak<ShopListener> view) { _collectView = std::move(view); }
  void updateView() const;

private:
  void store(const proto::DrawCardRebateList& records);

  RebateSlots _rebates;
  bool _hasNewStock = false;
  bool _isRefreshPaid = false;
  base::Weak<ShopListener> _collectView;
};

}  // namespace client
