/*
 * Fills the recharge tab with a table of one channel's goods and, when the recharge model counts
 * more than one channel, a panel above it for switching. A panel button runs chooseChannel, which
 * rebuilds the list, then the panel, then the check mark, while an area picked for Gash+ rebuilds
 * the list alone. Touching a row records its number here, and a later order result redraws that
 * row. The table and the panel are held weakly because both are replaced while the view lives.
 */
#include "client/view/shop/ShopPayView.h"

#include <cmath>

#include "client/common/Strings.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/model/recharge/Pay.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/shop/PayListItemView.h"
#include "client/view/shop/PayOptionList.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/recharge.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr float kRowHeight = 154;  // ConfigListCellHeight
constexpr float kRowWidth = 640;   // ConfigListCellWidth
constexpr int kRowTag = 123;
constexpr int kPanelTag = 21111;
constexpr int kChooserTag = 31111;
constexpr float kPanelHeight = 230;
constexpr float kChannelRowHeight = 120;
constexpr float kWithoutGoogleShift = 80;
constexpr int kPanelButtonPriority = -2;
constexpr int kChooserPriority = -149;
constexpr double kRedrawDelay = 0.5;

constexpr char kGoogle[] = "googleWorld";
constexpr char kMyCard[] = "mycard";
constexpr char kGash[] = "gashPlus";
constexpr char kPayPal[] = "paypal";

// The stored list that a channel's goods are found at, counted from 1.
int positionOf(const std::string& channel, int area) {
  // Gash+ has a list for each area: areas 1 to 3 give positions 3 to 5, so area 2 reads list 4,
  // and an area outside that range falls back to list 1. Google, the empty name and an unknown
  // name get list 1 as well.
  if (channel == kMyCard) return 2;
  if (channel == kGash) return area >= 1 && area <= 3 ? 2 + area : 1;
  if (channel == kPayPal) return 6;
  return 1;
}

// What the channel panel takes of the canvas.
float panelRoom(const std::string& channel) {
  // These heights have to match the panel that addChannelPanel builds, or the list would run under
  // it or leave a gap. The empty name stands for no panel and takes nothing.
  if (channel == kGash) return kPanelHeight;
  if (channel == kGoogle || channel == kMyCard || channel == kPayPal) return kChannelRowHeight;
  return 0;
}

}  // namespace

ShopPayView::ShopPayView(Size canvas)
    : BaseView("ShopPayView"),
      _canvas(canvas),
      _gash(*this, {.list = {.tag = kChooserTag, .maskPriority = kChooserPriority},
                    .panel = [this] { return _panelLayer.get(); },
                    .areaChosen = [this](int area) { createPayList(kGash, area); }}) {
  listen(Pay::Instance().ordered(), &ShopPayView::onPlatformOrderResultS2C);
  _listContainer = add<Node>();
  _listContainer->setPosition((screenSize().width - kRowWidth) / 2, runningScene().getFootHeight());
  _payChannelCount = Pay::Instance().getPayChannelsCount();
  _isContainGooglePay = Pay::Instance().getHasGooglePay();
  // With one channel or none no panel is built, and the empty name gives list 1 the whole canvas.
  if (_payChannelCount > 1) {
    const std::string channel = _isContainGooglePay ? kGoogle : kMyCard;
    addChannelPanel(channel);
    initCombinPayChannelLocalData();
    createPayList(channel);
    // Comes after addChannelPanel, which marks ball 1 for a channel other than Gash+; a start on
    // MyCard would otherwise show the wrong mark.
    updateMenuState(_isContainGooglePay ? 1 : 2);
  } else {
    createPayList("");
  }
}

void ShopPayView::createPayList(const std::string& channel, int area) {
  _listContainer->removeAllChildren();
  UIHelper::setIsNeedScrollList(true);
  const CommodityList* list = Pay::Instance().getPayListDataByIndex(positionOf(channel, area));
  // A position without a list leaves _listArray empty; count then reports 0 and the table has no
  // rows to fill.
  _listArray = list ? std::optional(*list) : std::nullopt;
  const Size size{_canvas.width, _canvas.height - panelRoom(channel)};
  _listContainer->setSize(size);
  // Rows that cover the visible height, a partly shown one included: a canvas 830 high less 230
  // for Gash+ leaves 600, and 600 / 154 rounds up to 4.
  _firstShowCellNum = static_cast<int>(std::ceil(size.height / kRowHeight));

  auto* table = _listContainer->add<TableView>(size);
  _tableView = table;
  const auto count = [this] { return _listArray ? static_cast<int>(_listArray->size()) : 0; };
  table->setSource(this,
                   {.count = count,
                    .cellSize = {kRowWidth, kRowHeight},
                    .fill = [this, count](TableCell& cell, int index) {
                      // A cell can be filled again, so its old row has to go first, or rows would
                      // pile up in it.
                      cell.removeAllChildren();
                      auto* row = cell.add<PayListItemView>(index);
                      row->setTag(kRowTag);
                      row->setContainer(*_listContainer);
                      row->setTouchedCallback({this, [this](int touched) { _curSelectListIndex = touched; }});
                      row->setPayListItemData((*_listArray)[index]);
                      UIHelper::showScrollListView(*row, index, _firstShowCellNum, count());
                    }});
  table->cellTouched.connect(this, [this](TableCell& cell) { _curSelectListIndex = cell.index(); });
}

void ShopPayView::addChannelPanel(const std::string& channel) {
  if (Layout* old = _panelLayer.get()) old->removeFromParent();
  LayoutBinding binding(*this, "PayChannelPanelCCB");
  binding.on("menuCallBack1", [this] { chooseChannel(kGoogle, 1, false); })
      .on("menuCallBack2", [this] { chooseChannel(kMyCard, 2, false); })
      .on("menuCallBack3", [this] { chooseChannel(kGash, 3, true); })
      .on("menuCallBack4", [this] { chooseChannel(kPayPal, 4, true); })
      .on("areaChangeBtnCallBack", this, &ShopPayView::areaChangeBtnCallBack)
      .on("payMethodBtnCallback", this, &ShopPayView::payMethodBtnCallback);
  const std::shared_ptr<Layout> panel = Layouts::Instance().load("PayChannelPanel.ccbi", binding);
  _panelLayer = panel.get();
  panel->setPosition((screenSize().width - panel->size().width) / 2,
                     runningScene().getFootHeight() + _canvas.height - kPanelHeight);
  addChild(panel, kPanelTag, kPanelTag);

  panel->get<Button>("areaBtn").setTouchPriority(kPanelButtonPriority);
  panel->get<Button>("payMethodBtn").setTouchPriority(kPanelButtonPriority);
  // Without Google its button is hidden and the other three move left to close up the space.
  if (_payChannelCount > 1 && !_isContainGooglePay) {
    panel->get("node_google").setVisible(false);
    for (const char* name : {"node_mycard", "node_gash", "node_paypal"}) {
      Node& button = panel->get(name);
      button.setPositionX(button.position().x - kWithoutGoogleShift);
    }
  }
  // The layout is used at its full height for Gash+ alone. The mark set here is provisional:
  // callers set the real one once the panel exists.
  if (channel != kGash) {
    trimChannelPanel(*panel, kChannelRowHeight);
    updateMenuState(1);
  }
  panel->get<Label>("pay_font1").setText(_tr(Strings::PLS_SELECT_CHARGE_MODE));
}

void ShopPayView::updateMenuState(int mark) {
  // Marks ball 1 to 4 and clears the others; before a panel is loaded there is nothing to mark.
  Layout* panel = _panelLayer.get();
  if (!panel) return;
  for (int each = 1; each <= 4; ++each)
    panel->get("pay_check_ball" + std::to_string(each)).setVisible(each == mark);
}

void ShopPayView::chooseChannel(const std::string& channel, int mark, bool resetsGash) {
  // Passes no area, so Gash+ opens on area 1, which is stored list 3.
  createPayList(channel);
  addChannelPanel(channel);
  updateMenuState(mark);
  if (resetsGash) _gash.reset();
}

// The recharge model has applied the order by now. The row touched last may be gone with a change of
// channel or area, and then nothing is redrawn.
void ShopPayView::onPlatformOrderResultS2C(const proto::PlatformOrderResultS2C&) {
  scheduleOnce(kRedrawDelay, [this] {
    // The row is read when the delay ends, so a row touched in the meantime is the one redrawn.
    if (_curSelectListIndex) updateCellWithIndex(*_curSelectListIndex);
  });
}

void ShopPayView::updateCellWithIndex(int row) {
  TableView* table = _tableView.get();
  // The recorded row outlives a change of list, so it is checked against both the goods and the
  // cells the table has now.
  if (!table || !_listArray || row < 0 || row >= std::ssize(*_listArray) || row >= table->cellCount()) return;
  // A VIP card redraws the whole table, other goods just their own cell.
  if ((*_listArray)[row]->goodsType == Commodity::kVipCard) return table->reloadData();
  table->updateCell(row);
}

}  // namespace client
