#include "client/view/shop/PayPanelPopUp.h"

#include "client/common/Strings.h"
#include "client/framework/Localization.h"
#include "client/view/shop/PayOptionList.h"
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

constexpr char kGoogle[] = "googleWorld";
constexpr char kMyCard[] = "mycard";
constexpr char kGash[] = "gashPlus";

}  // namespace

// Unlike the recharge tab, an area chosen here has no list of goods to show.
PayPanelPopUp::PayPanelPopUp()
    : ModalPopup("PayPanelPopUp", PRIORITY),
      _gash(*this, {.list = {.tag = kChooserTag, .maskPriority = kChooserPriority},
                    .panel = [this] { return _panel.get(); }}) {
  LayoutBinding binding(*this);
  binding.on("confirmBtnCallBack", this, &PayPanelPopUp::onConfirmBtnCallBack);
  _bgPopLayer = &loadLayout(binding, "board");
  _bgPopLayer->setTag(kLayerTag);
  _bgPopLayer->setZOrder(kLayerTag);
  _bgPopLayer->get<Button>("quedingBtn").setTouchPriority(kButtonPriority);

  createPanel(kGoogle);
  _curSelectPayType = 1;
  initCombinPayChannelLocalData();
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
  _gash.reset();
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
