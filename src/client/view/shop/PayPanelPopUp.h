#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Weak.h"
#include "client/model/recharge/Commodity.h"
#include "client/model/recharge/Pay.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/shop/GashPlusChoice.h"
#include "schema/AllConfig.h"

namespace engine {
class Layout;
}

namespace client {

// Buys the 30-day VIP card through a channel that the player picks: Google, MyCard, or Gash+ with its area
// and payment method. It lies among the overlays over a lightly dimmed screen.
class PayPanelPopUp : public ModalPopup {
public:
  using Methods = GashPlusChoice::Methods;
  static constexpr int PRIORITY = -149;
  static constexpr float kGrowFrom = kFifthSize;
  static constexpr int kDim = 50;

  PayPanelPopUp();

  int getPayType() const { return _curSelectPayType; }
  int getAreaIndex() const { return _gash.getAreaIndex(); }
  int getPayMethodIndex() const { return _gash.getPayMethodIndex(); }

private:
  void createPanel(const std::string& channel);
  void updateMenuState(int mark);
  void menuCallBack1();
  void menuCallBack2();
  void menuCallBack3();
  void areaChangeBtnCallBack() { _gash.areaChangeBtnCallBack(); }
  void payMethodBtnCallback() { _gash.payMethodBtnCallback(); }
  void createPopupView(std::vector<std::string> options, bool isArea) {
    _gash.createPopupView(std::move(options), isArea);
  }
  void setChannelpayParm() const { _gash.setChannelpayParm(); }
  const Methods& getPayMethodListWithAreaIndex(int area) const {
    return _gash.getPayMethodListWithAreaIndex(area);
  }
  void initCombinPayChannelLocalData() { _gash.initCombinPayChannelLocalData(); }
  void onConfirmBtnCallBack();

  int _curSelectPayType = 1;
  engine::Layout* _bgPopLayer = nullptr;
  base::Weak<engine::Layout> _panel;
  GashPlusChoice _gash;
  std::shared_ptr<Commodity> _vipCardData;
};

// Answers the recharge model's call for a choice of channel with the chooser above.
class PayPanelOpener : public VipCardChooser, public base::Owner {
public:
  void answer(Pay& pay) { pay.setVipCardChooser(this); }
  void chooseVipCardChannel() override;
};

}  // namespace client
