#include "client/view/shop/PayPanelPopUp.h"

#include "client/common/Strings.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/recharge/MethodName.h"
#include "client/view/shop/PayOptionList.h"
#include "config/shop.pb.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr int kLayerTag = 1111;
constexpr int kPanelTag = 21111;
constexpr int kChooserTag = 30000;
constexpr int kButtonPriority = PayPanelPopUp::PRIORITY - 1;
// The option list covers the panel's buttons too.
constexpr int kChooserPriority = kButtonPriority - 1;
constexpr float kPanelBelowCentre = 105;
constexpr float kChannelRowHeight = 120;
constexpr int kMarks = 3;
// Without PayPal the three channel buttons move right to stand in the middle of the panel.
constexpr float kThreeButtonShift = 75;
constexpr int kMaskOpacity = 50;

constexpr char kGoogle[] = "googleWorld";
constexpr char kMyCard[] = "mycard";
constexpr char kGash[] = "gashPlus";

}  // namespace

PayPanelPopUp::PayPanelPopUp() : ModalPopup("PayPanelPopUp", PRIORITY) {
  LayoutBinding binding(*this);
  binding.on("confirmBtnCallBack", this, &PayPanelPopUp::onConfirmBtnCallBack);
  _bgPopLayer = &loadLayout(binding, "board");
  _bgPopLayer->setTag(kLayerTag);
  _bgPopLayer->setZOrder(kLayerTag);
  _bgPopLayer->get<Button>("quedingBtn").setTouchPriority(kButtonPriority);
  setMaskColorAndOpacity(colors::kBlack, kMaskOpacity);

  createPanel(kGoogle);
  _areaList = {_tr("Taiwan"), _tr("Hongkong"), _tr("Malaysia")};
  _curSelectPayType = 1;
  _areaIndex = 1;
  _payMethodIndex = 1;
  initCombinPayChannelLocalData();
}

void PayPanelPopUp::initCombinPayChannelLocalData() {
  _gashPlusTWPayInfo.clear();
  _gashPlusHKPayInfo.clear();
  _gashPlusMYPayInfo.clear();
  for (const auto& row : AllConfig::paychannel()) {
    if (row.channel() != kGash) continue;
    if (row.area() == "TW") _gashPlusTWPayInfo.push_back(&row);
    if (row.area() == "HK") _gashPlusHKPayInfo.push_back(&row);
    if (row.area() == "MY") _gashPlusMYPayInfo.push_back(&row);
  }
}

const PayPanelPopUp::Methods& PayPanelPopUp::getPayMethodListWithAreaIndex(int area) const {
  static const Methods kNone;
  switch (area) {
    case 1: return _gashPlusTWPayInfo;
    case 2: return _gashPlusHKPayInfo;
    case 3: return _gashPlusMYPayInfo;
    default: return kNone;
  }
}

void PayPanelPopUp::createPanel(const std::string& channel) {
  if (Layout* old = _panel.get()) old->removeFromParent();
  LayoutBinding binding(*this, "PayChannelPanelCCB");
  binding.on("menuCallBack1", this, &PayPanelPopUp::menuCallBack1)
      .on("menuCallBack2", this, &PayPanelPopUp::menuCallBack2)
      .on("menuCallBack3", this, &PayPanelPopUp::menuCallBack3)
      .on("menuCallBack4", [] {})
      .on("areaChangeBtnCallBack", this, &PayPanelPopUp::areaChangeBtnCallBack)
      .on("payMethodBtnCallback", this, &PayPanelPopUp::payMethodBtnCallback);
  const std::shared_ptr<Layout> panel = Layouts::Instance().load("PayChannelPanel.ccbi", binding);
  _panel = panel.get();
  // The month card is not sold through PayPal.
  panel->get("node_paypal").removeFromParent();
  for (const char* name : {"node_google", "node_mycard", "node_gash"}) {
    Node& button = panel->get(name);
    button.setPositionX(button.position().x + kThreeButtonShift);
  }
  // The channel buttons, within `mainMenu`, and the area and method buttons answer above the popup.
  setTouchPriorityWithin(*panel, kButtonPriority);
  if (channel == kGoogle || channel == kMyCard) {
    trimChannelPanel(*panel, kChannelRowHeight);
    updateMenuState(1);
  }
  panel->get<Label>("pay_font1").setText(_tr(Strings::PLS_SELECT_CHARGE_MODE));
  panel->setPosition((screenSize().width - panel->size().width) / 2,
                     screenSize().height / 2 - kPanelBelowCentre);
  _bgPopLayer->addChild(panel, kPanelTag, kPanelTag);
}

void PayPanelPopUp::updateMenuState(int mark) {
  Layout* panel = _panel.get();
  if (!panel) return;
  for (int each = 1; each <= kMarks; ++each)
    panel->get("pay_check_ball" + std::to_string(each)).setVisible(each == mark);
}

void PayPanelPopUp::menuCallBack1() {
  _curSelectPayType = 1;
  createPanel(kGoogle);
  updateMenuState(1);
}

void PayPanelPopUp::menuCallBack2() {
  _curSelectPayType = 2;
  createPanel(kMyCard);
  updateMenuState(2);
}

void PayPanelPopUp::menuCallBack3() {
  _curSelectPayType = 3;
  createPanel(kGash);
  updateMenuState(3);
  _areaIndex = 1;
  _payMethodIndex = 1;
  setChannelpayParm();
  Layout& panel = *_panel.get();
  panel.get<Label>("areaFont").setText(_areaList.front());
  const Methods& methods = getPayMethodListWithAreaIndex(_areaIndex);
  panel.get<Label>("payMethodFont").setText(methods.empty() ? "" : methods.front()->channel_name());
}

void PayPanelPopUp::setChannelpayParm() {
  const Methods& methods = getPayMethodListWithAreaIndex(_areaIndex);
  const int index = _payMethodIndex - 1;
  Pay::Instance().setPayPram4GashChannel(index >= 0 && index < std::ssize(methods) ? methods[index]
                                                                                   : nullptr);
}

void PayPanelPopUp::areaChangeBtnCallBack() {
  _areaIndex = 1;
  _payMethodIndex = 1;
  createPopupView(_areaList, /*isArea=*/true);
}

void PayPanelPopUp::payMethodBtnCallback() {
  _payMethodIndex = 1;
  std::vector<std::string> names;
  for (const auto* method : getPayMethodListWithAreaIndex(_areaIndex))
    names.push_back(method->channel_name());
  createPopupView(std::move(names), /*isArea=*/false);
}

void PayPanelPopUp::createPopupView(std::vector<std::string> options, bool isArea) {
  _chooser =
      openPayOptionList(*this, {.tag = kChooserTag, .maskPriority = kChooserPriority}, std::move(options),
                        {this, [this, isArea](int row) { onOptionChosen(row, isArea); }});
}

// Unlike the recharge tab, an area chosen here has no list of goods to show.
void PayPanelPopUp::onOptionChosen(int row, bool isArea) {
  Layout* panel = _panel.get();
  const auto methods = [this]() -> const Methods& { return getPayMethodListWithAreaIndex(_areaIndex); };
  if (isArea) {
    _areaIndex = row + 1;
    _payMethodIndex = 1;
    if (panel) {
      panel->get<Label>("areaFont").setText(_areaList.at(row));
      panel->get<Label>("payMethodFont").setText(methods().empty() ? "" : methods().front()->channel_name());
    }
  } else {
    _payMethodIndex = row + 1;
    if (panel && row < std::ssize(methods()))
      panel->get<Label>("payMethodFont").setText(shortMethodName(methods()[row]->channel_name()));
  }
  setChannelpayParm();
}

// The card is looked for in the chosen channel's own list; a channel that sells none buys nothing.
void PayPanelPopUp::onConfirmBtnCallBack() {
  const CommodityList* list = Pay::Instance().getPayListDataByIndex(_curSelectPayType);
  _vipCardData = list ? findMonthCard(*list) : nullptr;
  const std::shared_ptr<Commodity> card = _vipCardData;
  close();
  if (card) Pay::Instance().purchase(*card);
}

void PayPanelOpener::chooseVipCardChannel() { ModalPopup::open<PayPanelPopUp>(); }

}  // namespace client
