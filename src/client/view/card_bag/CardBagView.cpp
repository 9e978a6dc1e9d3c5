/*
 * Shows the player's cards or equipment as a scrolling list and lets idle ones be marked and sold.
 * _type holds the mode, and showListView is the one place that changes it together with _shown,
 * the layout and the table; showMenuByState follows to match the tabs. The mark of a chosen item
 * lives on the item itself, while _selectedCount and _totalPrice are running sums that must be
 * reset whenever marks are cleared. A sale goes from confirmCallback through sendSale to the
 * server model, and the lists change only when a successful reply reaches afterSale.
 */
#include "client/view/card_bag/CardBagView.h"

#include <fmt/format.h>

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/card_bag/CardSales.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Equipment.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/bars/SelectionBar.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/card/PlayStatesEquipmentListItem.h"
#include "client/view/component/popup/FilterPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/TableView.h"
#include "protocol/card_bag.pb.h"

namespace client {
using namespace engine;
namespace {

using Type = CardBgalistType;

constexpr char kSheet[] = "cardbag/cardbag.plist";
// The level badge of the equipment rows.
constexpr char kRowSheet[] = "line_up/line_up.plist";
constexpr int kCardSaleFeature = 42;
constexpr int kHighRank = 3;
constexpr int kWatchPriority = -300;
constexpr int kConfirmPriority = -200;
constexpr float kRowHeight = 157;
constexpr float kListWidth = 640;
constexpr Color kInfoGreen{0, 255, 16};
constexpr Size kOwnedBox{240, 30};
// Colours for the rich text markup, written as one decimal number: red is 255 * 65536, and white
// is the same with green and blue full as well.
constexpr uint32_t kRed = 16711680, kWhite = 16777215;
constexpr Color kGradeColors[] = {
    {199, 198, 198}, {167, 232, 0}, {0, 176, 228}, {222, 1, 255}, {255, 223, 14}};

// Copies the pointers of a typed list into the common item list. The items themselves stay shared,
// so a mark set through one list is seen through every other list that holds the same item.
template <class List>
CardBagView::Items itemsOf(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace

CardBagView::CardBagView(const route::CardBag& route) : ViewWithEave("CardBagView") {
  setIsFirstEntryEquipView(route.equipment);
  FrameCache::Instance().addSheet(kSheet);
  FrameCache::Instance().addSheet(kRowSheet);
  setTitleTextureName("#cardinventory-image-paibian.png");
  setHelpEnabled(false);

  LayoutBinding binding(*this, "CardBagViewCCB");
  binding.outlet("node_fileter", _filterRow)
      .outlet("node_listContainer", _listContainer)
      .outlet("node_bottom", _toolBar)
      .outlet("node_sale", _saleRow)
      .outlet("bn_confirm", _confirm)
      .outlet("label_preFilterType", _preFilterType)
      .outlet("label_filterType", _filterType)
      .outlet("label_selectAll", _selectAll)
      .outlet("label_pricePre", _pricePre)
      .outlet("label_salePrice", _salePrice)
      .outlet("label_selectedNum", _selectedNum)
      .outlet("label_tipCount", _tipCount)
      .outlet("selectAllIcon", _selectAllIcon)
      .on("filterCallback", this, &CardBagView::filterCallback)
      .on("confirmCallback", this, &CardBagView::confirmCallback)
      .on("selectAllCallback", this, &CardBagView::selectAllCallback)
      .on("saleCallback", this, &CardBagView::saleCallback);
  getListContainer().addChild(Layouts::Instance().load("CardBagView.ccbi", binding.requireEveryOutlet()));

  listen(cardSales().cardsSold(), &CardBagView::onCardsSold);
  listen(cardSales().equipmentSold(), &CardBagView::onEquipmentSold);

  _preFilterType->setText(_tr("filter type"));
  _selectAll->setText(_tr("select all"));
  _pricePre->setText(_tr("sale price"));
  // The tool bar belongs to the screen's bottom edge, where the bottom bar stands while it hides.
  const NodePtr toolBar = _toolBar->shared_from_this();
  // The pointer taken above owns the bar while it has no parent; without it, leaving the layout
  // could destroy the node before it is added here.
  toolBar->removeFromParent();
  addChild(toolBar, 10);
  _toolBar->setVisible(false);
  _selectAllIcon->setVisible(false);
  // Remembers for each watched touch whether it fell inside the list's box.
  watchTouches(*this, kWatchPriority, [this](const Touch& touch) {
    _listButtonsEnabled = _listContainer->containsWorldPoint(touch.location);
  });
  setTouchPriorityWithin(*_confirm, kConfirmPriority);

  loadLists();
  resetSelection();
  UIHelper::setIsNeedScrollList(true);
  if (_isFirstEntryEquip) {
    showListView(_allEquipment, Type::EQUIPMENTS);
  } else {
    showListView(_allCards, Type::CARDS);
  }
  showMenuByState(_type);
}

// The bag sorts copies: the inventory's own lists keep their order, and lose items only by a sync.
void CardBagView::loadLists() {
  // The whole list and the idle list are sorted apart, with opposite orders of rarity, so an index
  // into one says nothing about the other.
  CardList all = package().getAllCards();
  sortCards(all, SortType::LEVEL_UP, SortType::RARE_DOWN);
  CardList idle = package().getIdleCardsExt();
  for (const auto& card : idle) card->isSelected = false;
  sortCards(idle, SortType::LEVEL_UP, SortType::RARE_UP);
  EquipmentList pieces = package().getAllEquipments();
  sortEquipments(pieces);
  EquipmentList free = package().getIdleEquipments();
  sortEquipments(free);
  _allCards = itemsOf(all);
  _idleCards = itemsOf(idle);
  _allEquipment = itemsOf(pieces);
  _idleEquipment = itemsOf(free);
}

// This and idleList choose by the current mode, so during a change of mode the result depends on
// whether _type has been set yet.
CardBagView::Items& CardBagView::wholeList() { return isCards() ? _allCards : _allEquipment; }

CardBagView::Items& CardBagView::idleList() { return isCards() ? _idleCards : _idleEquipment; }

// Clears only the marks. A caller that clears marks of chosen items also has to reset the count
// and the price, or the tool bar shows sums that no item accounts for.
void CardBagView::clearMarks(const Items& list) {
  for (const auto& item : list) item->isSelected = false;
}

void CardBagView::resetSelection() {
  _selectedCount = 0;
  _totalPrice = 0;
  _saleList.clear();
}

void CardBagView::showListView(const Items& list, Type type) {
  // The list is copied before anything else, because the table's callbacks read _shown later, long
  // after the argument may be gone. Passing _shown itself is allowed and leaves it as it is.
  _shown = list;
  _type = type;
  updateToolBar();

  const Size canvas = getCanvasContentSize();
  const float filterHeight = _filterRow->size().height, saleHeight = _saleRow->size().height;
  _filterRow->setVisible(isSale());
  _saleRow->setVisible(!isSale());
  // One of the two rows takes its height from the list. With a canvas of 800, a sale row of 80 and
  // a filter row of 60, normal browsing gives a list 720 high starting at 80, and a sale gives one
  // 740 high starting at 0 with the filter row above it. In spite of its name, _saleRow is shown
  // outside a sale.
  const float bottom = isSale() ? 0 : saleHeight;
  const float height = canvas.height - (isSale() ? filterHeight : saleHeight);
  _saleRow->setPosition((canvas.width - _saleRow->size().width) / 2, 0);
  _filterRow->setPosition((canvas.width - _filterRow->size().width) / 2, canvas.height - filterHeight);
  _listContainer->setSize({kListWidth, height});
  _listContainer->setPosition((canvas.width - kListWidth) / 2, bottom);

  const int rowsPerPage = static_cast<int>(std::ceil(height / kRowHeight));
  if (rowsPerPage == 0) UIHelper::setIsNeedScrollList(false);
  setEmptyImgVisible(_shown.empty());

  _listContainer->removeAllChildren();
  auto* table = addRowTable(*_listContainer, this,
                            {.size = {kListWidth, height},
                             .rowHeight = kRowHeight,
                             .count = [this] { return static_cast<int>(_shown.size()); },
                             .fill = [this](TableCell& cell, int index) { fillRow(cell, index); }});
  _table = table;
  table->cellTouched.connect(this, [this](TableCell& cell) { onRowTouched(cell); });
  updateToolBar();
}

void CardBagView::fillRow(TableCell& cell, int index) {
  const bool wantsCard = isCards();
  Node* reused = cell.children().empty() ? nullptr : cell.children().front().get();
  // A recycled cell may hold a row of the other kind. It is dropped here, and the static casts
  // below rely on this check having been made.
  if (reused && (dynamic_cast<PlayStatesCardListItem*>(reused) != nullptr) != wantsCard) {
    cell.removeAllChildren();
    reused = nullptr;
  }
  const auto& item = _shown[index];
  // The rows get a function rather than a value, so the answer is taken when a row asks and not
  // when it was filled.
  const auto gate = [this] { return getListButtonEnable(); };
  if (wantsCard) {
    auto* row = reused ? static_cast<PlayStatesCardListItem*>(reused) : cell.add<PlayStatesCardListItem>();
    const auto card = std::static_pointer_cast<Card>(item);
    // A reused row still shows its former item, so whatever differs between browsing and selling
    // has to be set in both modes, including what is switched off.
    row->getCointSprite().setVisible(_type == Type::CARDS_SALE);
    row->setCard(card);
    row->setSelected(false);
    if (_type == Type::CARDS) {
      row->setSelectedVisible(false);
      row->setLevelPreName(_tr("level") + fmt::format(":{}/{}", card->getLevel(), card->getMaxLevel()),
                           kInfoGreen);
      row->setLevelString("");
    } else {
      row->setSelectedVisible(true);
      row->setLevelPreName(_tr("sale"), kInfoGreen);
      row->setLevelString(fmt::format("{}", card->getSalePrice()));
      // The icon is read back from the item, so a choice survives when its row scrolls out of
      // sight and the cell is filled again.
      row->setSelectedIconVisible(card->isSelected);
    }
    row->setButtonEnableDelegate(gate);
  } else {
    auto* row =
        reused ? static_cast<PlayStatesEquipmentListItem*>(reused) : cell.add<PlayStatesEquipmentListItem>();
    const auto piece = std::static_pointer_cast<Equipment>(item);
    if (_type == Type::EQUIPMENTS) {
      row->setEquipmentData(piece);
      row->setSelected(false);
      row->setSelectedVisible(false);
    } else {
      row->setEquipmentData(piece, true);
      row->setSelectedVisible(true);
      row->setSelectedIconVisible(piece->isSelected);
    }
    row->setButtonEnableDelegate(gate);
  }
}

void CardBagView::onRowTouched(TableCell& cell) {
  // Touches matter only during a sale, and an index past the end of the shown list is ignored.
  if (!isSale() || cell.index() >= std::ssize(_shown)) return;
  const auto& item = _shown[cell.index()];
  item->isSelected = !item->isSelected;
  // Count and price move together with the mark. With 2 items chosen for 300, touching an unmarked
  // one priced 50 gives 3 and 350, and touching it again returns to 2 and 300.
  const int sign = item->isSelected ? 1 : -1;
  _totalPrice += sign * item->getSalePrice();
  _selectedCount += sign;
  if (!cell.children().empty()) {
    Node* row = cell.children().front().get();
    if (auto* cardRow = dynamic_cast<PlayStatesCardListItem*>(row))
      cardRow->setSelectedIconVisible(item->isSelected);
    if (auto* pieceRow = dynamic_cast<PlayStatesEquipmentListItem*>(row))
      pieceRow->setSelectedIconVisible(item->isSelected);
  }
  updateToolBar();
}

void CardBagView::updateToolBar() {
  // With nothing chosen the bar is asked to go down; the texts are written only when
  // raiseSelectionBar reports true.
  if (!raiseSelectionBar(*_toolBar, _selectedCount > 0)) return;
  _selectedNum->setText(fmt::format("{}", _selectedCount));
  _salePrice->setText(fmt::format("{}", _totalPrice));
}

void CardBagView::showMenuByState(Type type) {
  FrameCache::Instance().addSheet(kSheet);
  const TabItem cards{"#bn_wujiangkapai0.png", "#bn_wujiangkapai1.png"};
  const TabItem equipment{"#bn_zhuangbeikapai0.png", "#bn_zhuangbeikapai1.png"};
  // The two browsing modes share a pair of tabs, whose order must match the indices in
  // tabControlOnClick. A sale has a single tab with the same picture for both states, as there is
  // nothing to switch to. Call this after showListView, because showOwnedCount reads _type and not
  // the argument.
  switch (type) {
    case Type::CARDS:
    case Type::EQUIPMENTS:
      setMenuArray({cards, equipment});
      getTabMenu().setItemSelectedByIndex(type == Type::CARDS ? 0 : 1);
      showOwnedCount();
      break;
    case Type::CARDS_SALE: setMenuArray({{"#bn_chushouwujiang0.png", "#bn_chushouwujiang0.png"}}); break;
    case Type::EQUIPMENTS_SALE:
      setMenuArray({{"#bn_chushouzhuangbei0.png", "#bn_chushouzhuangbei0.png"}});
      break;
    case Type::NONE: break;
  }
}

// The owned count is drawn in the bag's own font and in red once it is past the capacity.
void CardBagView::showOwnedCount() {
  const bool cards = _type == Type::CARDS;
  const auto owned = static_cast<int64_t>(cards ? _allCards.size() : _allEquipment.size());
  const int capacity = cards ? player().getMaxCardBagCount() : player().getMaxEquipBagCount();
  const char* font = cards ? "Courier-Bold" : "fzcyjt";
  // A full bag is still white: 50 of 50 stays white and 51 of 50 turns red. The capacity after the
  // slash keeps the label's own colour.
  const std::string markup =
      fmt::format("{}<font><fontname>{}</><color><value>{}</>{}</></>/{}", _tr("own number"), font,
                  owned > capacity ? kRed : kWhite, owned, capacity);
  _tipCount->setText("");
  // The rich label is a child of the plain one, so the previous child must go or the old and new
  // counts would be drawn over each other.
  _tipCount->removeAllChildren();
  auto* label = _tipCount->add<RichLabel>(markup, 24, kOwnedBox);
  label->setColor(colors::kWhite);
  label->setAnchor(anchor::kLeft);
  label->setPosition(0, _tipCount->size().height / 2);
}

bool CardBagView::tabControlOnClick(int index) {
  // Tabs are refused during a sale, which is left through onBackHandler, where the marks are
  // cleared too.
  if (isSale()) return false;
  ViewWithEave::tabControlOnClick(index);
  UIHelper::setIsNeedScrollList(true);
  if (index == 0) showListView(_allCards, Type::CARDS);
  if (index == 1) showListView(_allEquipment, Type::EQUIPMENTS);
  showMenuByState(_type);
  return true;
}

void CardBagView::saleCallback() {
  if (_type == Type::CARDS) {
    if (!gameData().checkSystemOpenCondition(kCardSaleFeature, true)) return;
    // Marks are cleared on the whole list and not only on the idle one, because confirmCallback
    // later gathers the marked items from the whole list.
    clearMarks(_allCards);
    resetSelection();
    _selectAllIcon->setVisible(false);
    _filterType->setText(_tr("default"));
    showListView(_idleCards, Type::CARDS_SALE);
  } else if (_type == Type::EQUIPMENTS) {
    clearMarks(_allEquipment);
    resetSelection();
    _selectAllIcon->setVisible(false);
    _filterType->setText(_tr("default"));
    // The idle equipment is fetched again and sorted with the sale flag, which loadLists does not
    // pass.
    EquipmentList free = package().getIdleEquipments();
    sortEquipments(free, true);
    _idleEquipment = itemsOf(free);
    showListView(_idleEquipment, Type::EQUIPMENTS_SALE);
  } else {
    return;
  }
  showMenuByState(_type);
}

void CardBagView::filterCallback() {
  if (!isSale()) return;
  _playSnd(SFX_CLICK);
  runningScene().addChildView(PopupView::createFilterPopup({this, &CardBagView::onFilterChosen}));
}

void CardBagView::onFilterChosen(int grade) {
  // A grade outside 1 to 5 changes nothing. A valid one is shifted by one for the colour table, so
  // grade 3 takes the entry at index 2.
  if (grade < 1 || grade > std::ssize(kGradeColors)) return;
  _filterType->setText(_tr("pop_star_%{count}", {{"count", std::to_string(grade)}}));
  _filterType->setColor(kGradeColors[grade - 1]);
  // Each filter starts from the full idle list and not from what is shown; otherwise choosing
  // grade 5 after grade 3 would search among the threes and find nothing.
  _shown = idleList();
  resetSelection();
  // Items that the filter is about to hide must lose their marks, or confirmCallback would still
  // find them in the whole list and sell them unseen.
  clearMarks(idleList());
  _selectAllIcon->setVisible(false);
  showListView(getItemsByRare(_shown, grade), _type);
}

void CardBagView::selectAllCallback() {
  // A partial choice is completed and only a full one is cleared: with 5 items shown and 2 chosen,
  // the first press marks all 5 and the next unmarks them. The price starts again from zero, so
  // items that were already marked are not counted twice.
  if (std::ssize(_shown) != _selectedCount) {
    _totalPrice = 0;
    for (const auto& item : _shown) {
      item->isSelected = true;
      _totalPrice += item->getSalePrice();
    }
    _selectedCount = static_cast<int>(_shown.size());
    _selectAllIcon->setVisible(true);
  } else {
    clearMarks(wholeList());
    _selectedCount = 0;
    _totalPrice = 0;
    _selectAllIcon->setVisible(false);
  }
  // Marks were changed on the items alone; the visible rows pick them up only when they are filled
  // again.
  if (_table) _table->reloadData();
  updateToolBar();
}

// The question is asked when the sale holds a card of three stars or more and any card that is not an
// experience card, be it the same card or another.
void CardBagView::confirmCallback() {
  _playSnd(SFX_CLICK);
  // Emptied first, so that confirming again after an unanswered question does not add the same
  // items a second time.
  _saleList.clear();
  std::ranges::copy_if(wholeList(), std::back_inserter(_saleList),
                       [](const auto& item) { return item->isSelected; });
  if (_saleList.empty()) return;
  if (_type == Type::CARDS_SALE) {
    const auto card = [](const auto& item) { return std::static_pointer_cast<Card>(item); };
    const bool highRank =
        std::ranges::any_of(_saleList, [&](const auto& i) { return card(i)->getMaxGrade() >= kHighRank; });
    const bool normal =
        std::ranges::any_of(_saleList, [&](const auto& i) { return !card(i)->getIsExpCard(); });
    // A 4-star experience card alone is sold without a question, but together with an ordinary
    // 1-star card it is asked about. The return leaves the sending to the prompt, so _saleList has
    // to stay unchanged until the answer comes.
    if (highRank && normal)
      return prompts().ask(
          {.text = _tr("sale high rank cards?"), .onConfirm = {this, &CardBagView::sendSale}});
  }
  sendSale();
}

void CardBagView::sendSale() {
  // The mode tells what _saleList holds, which is what the casts depend on. Nothing is removed
  // from the bag here; that waits for the reply.
  if (_type == Type::CARDS_SALE) {
    CardList cards;
    for (const auto& item : _saleList) cards.push_back(std::static_pointer_cast<Card>(item));
    cardSales().sellCards(cards);
  } else if (_type == Type::EQUIPMENTS_SALE) {
    EquipmentList pieces;
    for (const auto& item : _saleList) pieces.push_back(std::static_pointer_cast<Equipment>(item));
    cardSales().sellEquipment(pieces);
  }
}

void CardBagView::onCardsSold(const proto::SellCardToSystemResult& reply) {
  // The reply touches the list only while the card sale is still on screen. The handler for
  // equipment keeps the same rule for its own mode.
  if (_type == Type::CARDS_SALE) afterSale(reply.state() == reply.Ok);
}

void CardBagView::onEquipmentSold(const proto::SellEquipmentToSystemResult& reply) {
  if (_type == Type::EQUIPMENTS_SALE) afterSale(reply.state() == reply.Ok);
}

// By now the inventory has let the sold items go; the lists follow it, and a filtered list stays filtered.
void CardBagView::afterSale(bool wentThrough) {
  // A refused sale leaves marks, count and price alone, so the player can confirm the same choice
  // again.
  if (!wentThrough) return;
  const auto& sold = cardSales().lastSold();
  const auto isSold = [&sold](const auto& item) { return std::ranges::count(sold, item->getId()) > 0; };
  // Sold items are taken out of _shown by id instead of building it anew, which keeps both its
  // filter and its order.
  std::erase_if(_shown, isSold);
  loadLists();
  // loadLists has just sorted the idle equipment without the sale flag, so the order used by the
  // sale is put back for the next filter.
  if (_type == Type::EQUIPMENTS_SALE) {
    EquipmentList free = package().getIdleEquipments();
    sortEquipments(free, true);
    _idleEquipment = itemsOf(free);
  }
  resetSelection();
  // This runs after loadLists so that it reaches the items of the fresh lists, in step with the
  // sums reset above.
  clearMarks(wholeList());
  _selectAllIcon->setVisible(false);
  showListView(_shown, _type);
}

void CardBagView::onBackHandler() {
  _selectedCount = 0;
  // Outside a sale, going back is left to the base view. During a sale it only ends the sale and
  // returns to the whole list of the same kind.
  if (!isSale()) return ViewWithEave::onBackHandler();
  _playSnd(SFX_CLICK_BACK);
  // Unmarking has to come before _shown is emptied, since afterwards there would be no items left
  // to reach. Marks outside a filtered list were already cleared when the filter was chosen.
  clearMarks(_shown);
  _shown.clear();
  UIHelper::setIsNeedScrollList(true);
  resetSelection();
  if (_type == Type::CARDS_SALE) {
    showListView(_allCards, Type::CARDS);
  } else {
    showListView(_allEquipment, Type::EQUIPMENTS);
  }
  showMenuByState(_type);
}

void CardBagView::onExit() {
  ViewWithEave::onExit();
  // The view can be left while the tool bar stands in place of the bottom bar, so the bottom bar
  // is brought back whatever the mode was.
  runningScene().setBottomVisible(true);
  FrameCache::Instance().removeSheet(kSheet);
  FrameCache::Instance().removeSheet(kRowSheet);
}

}  // namespace client
