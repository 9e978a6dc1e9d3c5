/*
 * Shows a popup table with one row for each configured VIP privilege and turns a row's index into
 * a game screen. The constructor binds the layout and copies the config texts, and onEnter builds
 * the table from that copy. Each filled cell gets an item that is handed pointers into the copy
 * and a weak link back here. Choosing a row checks its feature, navigates, then closes the popup.
 */
#include "client/view/vip/VipInfoView.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/view/shop/ShopBaseView.h"
#include "client/view/vip/VipInfoItem.h"
#include "config/shop.pb.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kRowHeight = 120;

// The shop's tabs that rows lead to, by their place on its strip.
constexpr ShopCurViewType kStripTabs[] = {ShopCurViewType::JiShi, ShopCurViewType::TeHui,
                                          ShopCurViewType::DianCang};

void enterWithBackToVipInfo(const auto& route) {
  gameData().pushViewType(ViewType::vip_info);
  navigator().go(route);
}

}  // namespace

VipInfoView::VipInfoView(base::Weak<ShopBaseView> shop)
    : ModalPopup("VipInfoView", kPriority), _delegate(std::move(shop)) {
  LayoutBinding binding(*this);
  Node* panel = nullptr;
  Node* closeButton = nullptr;
  Node* buyButton = nullptr;
  Node* background = nullptr;
  binding.outlet("node_pop", panel)
      .outlet("node_container", _container)
      .outlet("bn_close", closeButton)
      .outlet("bn_buy", buyButton)
      .outlet("sprite9_bg", background)
      .on("closeCallback", this, &ModalPopup::close)
      .on("buyCallback", this, &ModalPopup::close);
  // Loading fills the outlet pointers, so they are used only below this line. The casts are
  // unchecked: bn_close and bn_buy must be buttons in the layout.
  loadLayout(binding.requireEveryOutlet(), "sprite9_bg");
  setTouchPriority(kPriority);
  static_cast<Button*>(closeButton)->setTouchPriority(kListPriority);
  static_cast<Button*>(buyButton)->setTouchPriority(kListPriority);
  // A row's place in the config becomes its index, and gotoViewByVipInfoIdx switches on such
  // indexes, so reordering the config changes where rows lead.
  for (const auto& row : AllConfig::vipprerogative()) _infoArray.push_back({row.title(), row.directions()});
}

void VipInfoView::onEnter() {
  ModalPopup::onEnter();
  showInfoList();
}

void VipInfoView::showInfoList() {
  // Entering again would otherwise stack a second table over the first.
  _container->removeAllChildren();
  auto* table = _container->add<TableView>(_container->size());
  table->setTouchPriority(kListPriority);
  table->setSource(this, {.count = [this] { return static_cast<int>(_infoArray.size()); },
                          .cellSize = {_container->size().width, kRowHeight},
                          .fill =
                              [this](TableCell& cell, int index) {
                                // A cell filled before may still hold its former item, which must
                                // go before the new one is added.
                                cell.removeAllChildren();
                                auto* row = cell.add<VipInfoItem>(index % 2);
                                row->setDelegate(this);
                                row->setIdx(index);
                                // These point into _infoArray, which does not change after the
                                // constructor, so they hold as long as the view does.
                                row->setTitle(&_infoArray[index].title);
                                row->setDescString(&_infoArray[index].desc);
                                row->setBtnPriority(kListPriority);
                              }});
}

// The index must be 0 to 2, as it also picks from kStripTabs: 2 gives DianCang. The shop is
// switched in place only if it still exists and its controller is on; otherwise a route opens it
// at that tab.
void VipInfoView::openShopTab(int stripIndex) {
  ShopBaseView* shop = _delegate.get();
  if (shop && navigator().isOn(ControllerType::SHOP_CONTROLLER)) {
    shop->tabControlOnClick(stripIndex);
    shop->highlightMenuItem(kStripTabs[stripIndex]);
  } else {
    navigator().go(route::Shop{kStripTabs[stripIndex]});
  }
}

void VipInfoView::gotoViewByVipInfoIdx(int row) {
  struct Gate {
    int row;
    Feature feature;
  };
  constexpr Gate kGates[] = {{2, Feature::Market},        {3, Feature::DiscountStore},
                             {4, Feature::Friends},       {5, Feature::TreasureStore},
                             {6, Feature::TreasureStore}, {9, Feature::WorldBoss}};
  // Rows without a gate, such as 0 or 7, pass straight on. A closed feature returns here, before
  // close(), so the popup stays open.
  const Gate* gate = std::ranges::find(kGates, row, &Gate::row);
  if (gate != std::end(kGates) && !gameData().checkSystemOpenCondition(gate->feature, true)) return;

  switch (row) {
    case 0:
    case 11: navigator().go(route::Scenario{}); break;
    case 1: enterWithBackToVipInfo(route::Achievement{6}); break;
    case 2: openShopTab(0); break;
    case 3: openShopTab(1); break;
    case 4: enterWithBackToVipInfo(route::Friends{}); break;
    case 5:
    case 6: openShopTab(2); break;
    case 7: entryActView(ActMenu::GROW_PLAN, false); break;
    case 8: entryActView(ActMenu::VIP_SIGNIN, false); break;
    case 9: entryActView(ActMenu::BOSS, false); break;
    case 10: entryActView(ActMenu::MONEY_TREE, false); break;
    case 12: navigator().go(route::ActivityStage{}); break;
    // An unknown row still reaches close() below.
    default: base::log::info("invalid index for vipinfo"); break;
  }
  close();
}

}  // namespace client
