#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Weak.h"
#include "client/model/recharge/Commodity.h"
#include "client/view/component/BaseView.h"
#include "client/view/shop/GashPlusChoice.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace engine {
class Label;
class Layout;
class TableView;
}  // namespace engine

namespace client {

// The shop's recharge tab: the real-money goods of one payment channel, and above them, in a build with
// several channels, the panel that chooses the channel and, for Gash+, the area and the payment method.
class ShopPayView : public BaseView {
public:
  using Methods = GashPlusChoice::Methods;

  // The canvas of the shop's frame, which the list fills.
  explicit ShopPayView(engine::Size canvas);

  void createPayList(const std::string& channel, int area = 1);
  int getAreaIndex() const { return _gash.getAreaIndex(); }
  int getPayMethodIndex() const { return _gash.getPayMethodIndex(); }
  std::optional<int> getSelectedRow() const { return _curSelectListIndex; }
  engine::TableView* getTable() const { return _tableView.get(); }

private:
  void addChannelPanel(const std::string& channel);
  void initCombinPayChannelLocalData() { _gash.initCombinPayChannelLocalData(); }
  void updateMenuState(int mark);
  void chooseChannel(const std::string& channel, int mark, bool resetsGash);
  void areaChangeBtnCallBack() { _gash.areaChangeBtnCallBack(); }
  void payMethodBtnCallback() { _gash.payMethodBtnCallback(); }
  void createPopupView(std::vector<std::string> options, bool isArea) {
    _gash.createPopupView(std::move(options), isArea);
  }
  const Methods& getPayMethodListWithAreaIndex(int area) const {
    return _gash.getPayMethodListWithAreaIndex(area);
  }
  void setChannelpayParm() const { _gash.setChannelpayParm(); }
  void updateCellWithIndex(int row);
  void onPlatformOrderResultS2C(const proto::PlatformOrderResultS2C& result);

  engine::Size _canvas;
  engine::Node* _listContainer;
  int _payChannelCount;
  bool _isContainGooglePay;
  // A copy: the recharge model's lists are replaced when it asks for them again.
  std::optional<CommodityList> _listArray;
  base::Weak<engine::TableView> _tableView;
  int _firstShowCellNum = 0;
  std::optional<int> _curSelectListIndex;
  base::Weak<engine::Layout> _panelLayer;
  GashPlusChoice _gash;
};

}  // namespace client
