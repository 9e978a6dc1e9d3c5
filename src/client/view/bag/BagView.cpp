/*
 * Shows the bag as a paged grid with the details or the recipe of one chosen item beside it.
 * gotoView picks the tab's list, reset clears the details, and showPropsList hands the grid its
 * source and ends in setHighlightProps, which fills the details, redraws and scrolls to the chosen
 * page. The grid's callbacks read _list, _pages and _highlight when a page is filled, so these
 * must be up to date before a redraw. Signals from the bag model come back through the same path,
 * and the buttons pass the chosen item to that model.
 */
#include "client/view/bag/BagView.h"

#include <cmath>

#include "client/common/Consts.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/bag/BagPageDots.h"
#include "client/view/component/card/EquipOrbitCard.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/enhance/PopupUseExpPropView.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHighlightScale = 1.12f;

constexpr char kSheet[] = "img/bag/bag.plist";
// Even an empty bag gets this many pages of empty frames.
constexpr int kLeastPages = 5;
// A drag of more than this turns the page.
constexpr float kPageTurn = 15;
constexpr double kGlideSeconds = 0.2;
constexpr float kSlotSide = 95;
constexpr float kStarGap = 5;
// Marks the item icon in a material slot, so that it can be taken out without touching the slot's
// other children.
constexpr int kIconTag = 7;
constexpr int kUseButtonGuide = 111001;
constexpr int kExperienceItemGuide = 111024;
constexpr int kSpecialBoxGuide = 111025;
// Plays round a gift box that the player is of the level to open.
constexpr int kOpenableBoxGlint = 5020152;
constexpr int kTopItemGrade = 5;
constexpr Color kNameColor{255, 234, 0};
constexpr Color kEnough{32, 143, 0};
constexpr Color kShort{201, 1, 1};

// The order must follow the tab numbers: tabControlOnClick adds 1 to the index, so the first entry
// opens tab 1.
const std::vector<TabItem> kTabs = {{"#bn_daoju0.png", "#bn_daoju1.png"},
                                    {"#bn_kapaisuipian0.png", "#bn_kapaisuipian1.png"},
                                    {"#bn_zhuangbeisuipian0.png", "#bn_zhuangbeisuipian1.png"},
                                    {"#bn_hecheng0.png", "#bn_hecheng1.png"}};

// Items whose use button is off, whatever their grade.
constexpr int kNotUsable[] = {
    iType_HuFu,          iType_BoxKey,        iType_JinNang,  iType_Bable,
    iType_GuaJiQuan,     iType_WuJin,         iType_Exchange, iType_ExpeditionMedicine,
    iType_ArenaMedicine, iType_JingjiMedicine};
// Materials that have nothing to be combined into once they are of the top grade.
constexpr int kMaterials[] = {iType_HunShi, iType_JunLingZhuang, iType_SkillBook, iType_XuanTie};

bool isOneOf(int type, std::span<const int> types) { return std::ranges::find(types, type) != types.end(); }

// Two separate reasons to refuse: a type that is off at any grade, or a material of grade 5 and
// up. An iType_XuanTie of grade 4 passes, one of grade 5 does not.
bool canBeUsed(const Props& item) {
  const int type = item.getItemType();
  if (isOneOf(type, kNotUsable)) return false;
  return !(isOneOf(type, kMaterials) && item.getGrade() >= kTopItemGrade);
}

// Any tab number without a case of its own gets the plain items.
PropsList listOf(int tab) {
  switch (tab) {
    case BagView::kCardChips: return bagPropsData().getCardChipData();
    case BagView::kEquipmentChips: return bagPropsData().getEquipChipData();
    case BagView::kCombine: return bagPropsData().getMergeData();
    default: return bagPropsData().getPropsData();
  }
}

PopupType popupOf(BagPropsData::CountQuestion::Kind kind) {
  using enum BagPropsData::CountQuestion::Kind;
  switch (kind) {
    case Sale: return PopupType::INPUT_NUMBER_SALE;
    case Merge: return PopupType::INPUT_NUMBER_MERGE;
    default: return PopupType::INPUT_NUMBER_USE;
  }
}

}  // namespace

BagView::BagView(const route::Bag& route) : ViewWithEave("BagView") {
  // A route without a page opens the items, and a page outside the tabs is pulled to the nearest
  // one. onEnter does the actual switch.
  _tab = std::clamp(route.page.value_or(kItems), int{kItems}, int{kCombine});
  setTitleTextureName("#bag-paibian.png");
  setMenuArray(kTabs);
  // Has to run before the dots are added, since it is what sets _pageNode.
  bindLayout();
  _dots = _pageNode->add<BagPageDots>();
  listen(bagPropsData().pageChanged(), &BagView::updateCell);
  listen(bagPropsData().listChanged(), &BagView::updateList);
  listen(bagPropsData().chipsResorted(), &BagView::resortChip);
  listen(bagPropsData().countAsked(), &BagView::openCount);
  listen(bagPropsData().gainFloated(), &BagView::floatGain);
}

void BagView::bindLayout() {
  LayoutBinding binding(*this, "BagViewCCB");
  binding.requireEveryOutlet();
  binding.outlet("node_listContainer", _listContainer)
      .outlet("node_props", _props)
      .outlet("node_merge", _merge);
  binding.outlet("node_page", _pageNode).outlets("sprite_star{i}", _stars);
  binding.outlets("sprite_cailiao{i}", _materialSlots).outlets("label_cailiao{i}", _materialLabels);
  binding.outlet("label_preSale", _preSale)
      .outlet("label_preCost", _preCost)
      .outlet("label_propsName", _name);
  binding.outlet("label_sale", _salePrice).outlet("label_propDesc", _description);
  binding.outlet("label_mergeCost", _mergeCost).outlet("bn_merge", _mergeButton);
  binding.outlet("bn_sale", _saleButton).outlet("bn_use", _useButton);
  binding.on("saleCallback", this, &BagView::saleCallback);
  binding.on("useCallback", this, &BagView::useCallback);
  binding.on("startMergeCallback", this, &BagView::startMergeCallback);
  // Slots 0 and 1 hold the materials and slot 2 the result, so the third touch has a handler of
  // its own.
  binding.on("touchCailiao1", [this] { touchMaterial(0); });
  binding.on("touchCailiao2", [this] { touchMaterial(1); });
  binding.on("touchCailiao3", this, &BagView::touchTarget);
  Node& canvas = getListContainer();
  Node& layout = *canvas.addChild(Layouts::Instance().load("BagView.ccbi", binding));
  // Centred across and flush with the top: a layout 700 high on a canvas of 900 is placed at 200,
  // leaving the spare space below.
  layout.setPosition((canvas.size().width - layout.size().width) / 2,
                     canvas.size().height - layout.size().height);
  _name->setColor(kNameColor);
  _name->setOutline(colors::kBlack, 2);
  _preSale->setText(_tr("sale"));
  _preCost->setText(_tr("cost"));
}

void BagView::onEnter() {
  ViewWithEave::onEnter();
  bagPropsData().setShown(true);
  setHelpEnabled(false);
  const int entryTab = _tab;
  // A combine tab that is not open yet leaves the player on the items.
  if (!gotoView(entryTab)) gotoView(kItems);
  // Reads _tab after the switch, so the menu marks the tab really reached and not the one asked
  // for.
  getTabMenu().setItemSelectedByIndex(_tab);
  _registNewBirdComponent(kUseButtonGuide, _useButton);
  _executeNewBird();
}

void BagView::onExit() {
  bagPropsData().setShown(false);
  // The counterpart of addSheet in gotoView, which loads these frames again on the next entry.
  FrameCache::Instance().removeSheet(kSheet);
  ViewWithEave::onExit();
}

bool BagView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  // Taken before gotoView replaces _list. If the new tab holds an item with the same id, the
  // choice carries over to it.
  const auto item = highlighted();
  return gotoView(index + 1, item ? std::optional(item->getId()) : std::nullopt);
}

// Returns false, with tab, list and choice unchanged, when the combine feature is not open yet.
// That is why the test stands before _tab is written.
bool BagView::gotoView(int tab, std::optional<int> itemId) {
  FrameCache::Instance().addSheet(kSheet);
  if (tab == kCombine && !gameData().checkSystemOpenCondition(Feature::ItemCombine, true)) return false;
  _tab = tab;
  _list = listOf(tab);
  // Depends on the new _list for the page count and the buttons, and sets the choice back to 1, so
  // the search for itemId has to come after it.
  reset();
  _dots->show(_pages, BagPageDots::pageAt(0, _listContainer->size().width, _pages));
  if (itemId) {
    const auto same =
        std::ranges::find_if(_list, [&](const PropsPtr& item) { return item->getId() == *itemId; });
    // _highlight counts from 1: an item found at index 2 becomes 3. With no match the first item
    // stays chosen.
    if (same != _list.end()) _highlight = static_cast<int>(same - _list.begin()) + 1;
  }
  showPropsList();
  return true;
}

void BagView::reset() {
  _pages = pageCount();
  // Set even for an empty list; highlighted() then returns null, so the button handlers do
  // nothing.
  _highlight = 1;
  const bool isCombine = _tab == kCombine;
  _props->setVisible(!isCombine);
  _merge->setVisible(isCombine);
  _saleButton->setEnabled(!_list.empty());
  _useButton->setEnabled(!_list.empty());
  _mergeButton->setEnabled(!_list.empty());
  for (Sprite* star : _stars) star->setVisible(false);
  _name->setText("");
  _description->setText("");
  _salePrice->setText("");
  for (Node* slot : _materialSlots) slot->removeChildByTag(kIconTag);
  for (Label* label : _materialLabels) label->setText("");
  _mergeCost->setText("");
  // Without a recipe there is no price: the whole cost line goes, rather than a coin beside nothing.
  _mergeCost->parent()->setVisible(false);
  // With the entries empty, touches on the material and target slots are ignored.
  _materials = {};
}

int BagView::pageCount() const {
  // Rounds up. If a page had 20 slots, 101 items would need (101 + 19) / 20 = 6 pages, while 3
  // items need 1 and are raised to the least count.
  const int needed = static_cast<int>((_list.size() + kPageSlots - 1) / kPageSlots);
  return std::max(kLeastPages, needed);
}

// Null when nothing lies at the chosen position, as with an empty list. Callers must test for it.
PropsPtr BagView::highlighted() const {
  if (_highlight < 1 || _highlight > std::ssize(_list)) return nullptr;
  return _list[_highlight - 1];
}

// The grid

void BagView::showPropsList() {
  // The grid is built on the first call only, so its signals are connected once; later calls just
  // give it the source again.
  if (!_grid) {
    _grid = _listContainer->add<TableView>(_listContainer->size(), Direction::Horizontal);
    _grid->setName("bagGrid");
    _grid->setBounce(false);
    _grid->cellTouched.connect(this, [this](TableCell& cell) { onPageTouched(cell); });
    _grid->dragBegan.connect(this, [this] { _dragStartX = _grid->offset().x; });
    _grid->dragEnded.connect(this, [this] { onDragEnded(); });
    _grid->scrolled.connect(this, [this] { followPage(); });
  }
  _grid->setSource(this, {.count = [this] { return _pages; },
                          .cellSize = _listContainer->size(),
                          .fill = [this](TableCell& cell, int page) { fillPage(cell, page); }});
  // Does the reload and the scrolling, so neither is needed here.
  setHighlightProps();
}

void BagView::fillPage(TableCell& cell, int page) {
  cell.removeAllChildren();
  cell.setName("bagPage" + std::to_string(page + 1));
  for (int slot = 0; slot < kPageSlots; ++slot) drawSlot(cell, page * kPageSlots + slot);
}

// `slot` counts from 0 over all pages.
void BagView::drawSlot(Node& page, int slot) {
  // A slot's share of the page; onPageTouched divides the page the same way, and the two must
  // agree or touches would pick the wrong item.
  const Size side = {page.size().width / kColumns, page.size().height / kRows};
  const int place = slot % kPageSlots;
  // Rows count from the top while y grows upwards. With 5 columns, place 7 is column 2 of row 1: x
  // is 2.5 widths and y is the page height less 1.5 slot heights.
  const Vec2 centre = {side.width * (place % kColumns + 0.5f),
                       page.size().height - side.height * (place / kColumns + 0.5f)};
  Node* shown = nullptr;
  if (slot < std::ssize(_list)) {
    const Props& item = *_list[slot];
    shown = page.addChild(getItemSprite(Reward{kRewardItem, item.getConfigId(), item.getCount()}));
    if (item.isChip() && item.getChipCanCombined()) {
      auto* badge = shown->add<Sprite>("#combinable.png");
      badge->setAnchor({0, 0});
      // Children stand relative to the icon's centre, so half a side back, -47.5 on both axes,
      // puts the badge in the lower left corner.
      badge->setPosition(-kSlotSide / 2, -kSlotSide / 2);
    }
    // The guide points at one card only: the first of its type in the list, and only if it lies on
    // the first page. The type test comes before the search, so the search finds at least this
    // item and its result can be dereferenced.
    const bool isFirstExperience = slot < kPageSlots && item.getItemType() == iType_ExpCard &&
                                   std::ranges::find_if(_list, [](const PropsPtr& other) {
                                     return other->getItemType() == iType_ExpCard;
                                   })->get() == &item;
    if (isFirstExperience) _registNewBirdComponent(kExperienceItemGuide, shown);
    if (item.getItemType() == iType_ItemBoxZorbit) {
      _registNewBirdComponent(kSpecialBoxGuide, shown);
      if (player().getLevel() >= item.getRequireLevel()) {
        // The icon's parts stand on its centre, and so do the lights.
        if (Node* glint = _res(kOpenableBoxGlint).showIn(*shown)) glint->setName("bagBoxGlint");
      }
    }
  } else {
    shown = page.add<Sprite>("#kongbai_kuang.png");
  }
  shown->setPosition(centre);
  shown->setName("bagSlot" + std::to_string(slot + 1));
  // Locks exist on the items tab alone. With 30 cells open, slot 29 is clear and slot 30 is the
  // first to get a lock, drawn over whatever lies there.
  if (_tab == kItems && slot + 1 > player().getMaxItemBagCount())
    page.add<Sprite>("#bag-suo.png")->setPosition(centre);
  // The frame of the chosen slot stands round its icon, clear of the count at the icon's edge.
  if (slot + 1 == _highlight) {
    auto* frame = page.add<Sprite>("#highlight-box.png");
    frame->setPosition(centre);
    frame->setScale(kHighlightScale);
  }
}

void BagView::onPageTouched(TableCell& cell) {
  // The place where the touch began decides, not where it ended.
  const Vec2 point = cell.toLocal(_grid->touchStart());
  const Size side = {cell.size().width / kColumns, cell.size().height / kRows};
  // floor and not a plain cast: a point just left of the page gives -1 and is refused, where a
  // cast would give column 0.
  const int column = static_cast<int>(std::floor(point.x / side.width));
  const int row = static_cast<int>(std::floor((cell.size().height - point.y) / side.height));
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
  // Counts from 1 over all pages. With 20 slots in 5 columns, row 1, column 2 of the second page
  // is 20 + 5 + 2 + 1 = 28.
  const int slot = cell.index() * kPageSlots + row * kColumns + column + 1;
  const bool holdsItem = slot <= std::ssize(_list);
  // The other tabs are not bound to bag cells, so there only an item can be chosen and nothing is
  // for sale.
  if (_tab != kItems) {
    if (!holdsItem) return;
    _highlight = slot;
    return setHighlightProps();
  }
  // Cells past the player's limit cannot be bought. Up to the open count a touch chooses an item,
  // and between the two it offers to buy.
  if (slot > player().getItemCountLimit()) return;
  if (slot <= player().getMaxItemBagCount()) {
    if (!holdsItem) return;
    _highlight = slot;
    setHighlightProps();
    _executeNewBird();
    return;
  }
  buyCells(slot);
}

void BagView::onDragEnded() {
  const float width = _listContainer->size().width;
  int page = _dots->page();
  // Moving the content right raises the offset and leads to an earlier page. A move of 15 or less
  // turns no page, and the grid glides to the one the dots show.
  const float moved = _grid->offset().x - _dragStartX;
  if (moved > kPageTurn) --page;
  if (moved < -kPageTurn) ++page;
  page = std::clamp(page, 1, _pages);
  // Page 1 lies at offset 0 and later ones to the left: page 3 of width 600 is at -1200.
  _grid->glideTo({-(page - 1) * width, 0}, kGlideSeconds);
}

// Runs on each scroll step; show returns early while the page and the page count stay the same.
void BagView::followPage() {
  _dots->show(_pages, BagPageDots::pageAt(_grid->offset().x, _listContainer->size().width, _pages));
}

void BagView::setHighlightProps() {
  // Nothing to choose: the details are cleared and the grid is redrawn with empty frames.
  if (_list.empty()) {
    reset();
    _grid->reloadData();
    return;
  }
  // The list may have shrunk since the choice was made: position 12 of a list now 11 long becomes
  // 11. The redraw below places the frame by this value, so it must be settled first.
  _highlight = std::clamp(_highlight, 1, static_cast<int>(_list.size()));
  const Props& item = *_list[_highlight - 1];
  if (_tab == kCombine) {
    dispMergeInfo(item);
  } else {
    dispViewInfo(item);
  }
  // Counts from 0, unlike _highlight: with 20 slots a page, position 21 is on page 1. updateCell
  // falls back on it when no page is named.
  _highlightedPage = (_highlight - 1) / kPageSlots;
  _grid->reloadData();
  // Scrolls back to the chosen item's page, wherever the player had dragged the grid.
  _grid->setOffset({-_highlightedPage * _listContainer->size().width, 0});
  followPage();
}

// The details

void BagView::dispViewInfo(const Props& item) {
  _name->setText(item.getName());
  _description->setText(item.getDescStr());
  _salePrice->setText(std::to_string(item.getSalePrice()));
  // Must follow the name, because the stars are placed by the width of its text.
  showStars(item);
  _useButton->setEnabled(canBeUsed(item));
  // An item lying beyond the open cells can be looked at but neither used nor sold, whatever its
  // type allows.
  if (_tab == kItems && _highlight > player().getMaxItemBagCount()) {
    _useButton->setEnabled(false);
    _saleButton->setEnabled(false);
  } else {
    _saleButton->setEnabled(item.getSaleFlag() > 0);
  }
}

void BagView::showStars(const Props& item) {
  const float right = _name->position().x + _name->getTextSize().width * _name->scaleX() + kStarGap;
  for (int star = 1; star <= kTopItemGrade; ++star) {
    // _stars holds five dim sprites, then the five lit ones for the same places. Grade 3 of at
    // most 5 lights stars 1 to 3, shows 4 and 5 dim, and with a maximum of 3 hides those two.
    Sprite& dim = *_stars[star - 1];
    Sprite& lit = *_stars[kTopItemGrade + star - 1];
    lit.setVisible(star <= item.getGrade());
    dim.setVisible(star > item.getGrade() && star <= item.getMaxGrade());
    const float x = right + star * dim.size().width * dim.scaleX();
    dim.setPositionX(x);
    lit.setPositionX(x);
  }
}

void BagView::dispMergeInfo(const Props& item) {
  for (Node* slot : _materialSlots) slot->removeChildByTag(kIconTag);
  for (Label* label : _materialLabels) label->setText("");
  _mergeCost->setText("");
  _mergeCost->parent()->setVisible(false);
  _materials = {};
  const auto& limits = bagPropsData().computeMergeLimits(item);
  const auto* recipe = AllConfig::combinesummary().find(item.getConfigId());
  // Off until the recipe has been laid out, so an item without one leaves the button off and the
  // cost line hidden.
  _mergeButton->setEnabled(false);
  if (!recipe) return;
  int material = 0;
  for (const auto& entry : recipe->consume()) {
    const Reward part = Reward::from(entry);
    // Coins take no slot; the cost line shows them.
    if (part.type == kRewardCoin) continue;
    // Two slots are for materials, and the third is kept for the result.
    if (material == 2) break;
    _materials[material] = part;
    const int owned = package().getPropsNumByConfigId(part.configId);
    _materialSlots[material]->addChild(getItemSprite(part), -1, kIconTag);
    Label& label = *_materialLabels[material];
    // Owned against needed: 3 of 5 reads "3/5" in the colour for too few, 5 of 5 in the one for
    // enough.
    label.setText(std::to_string(owned) + "/" + std::to_string(part.count));
    label.setColor(owned >= part.count ? kEnough : kShort);
    ++material;
  }
  _mergeCost->setText(std::to_string(limits.combineCost));
  _mergeCost->parent()->setVisible(true);
  // Shows the number that can be made now, but at least 1, so the result is visible even when
  // materials are short. The button below goes by the unraised number.
  const Reward target{recipe->target_type(), recipe->target_item(), std::max(limits.mergedNumMax, 1)};
  _materials[2] = target;
  _materialSlots[2]->addChild(getItemSprite(target), -1, kIconTag);
  _mergeButton->setEnabled(limits.mergedNumMax > 0);
}

void BagView::buyCells(int slot) {
  const int open = player().getMaxItemBagCount();
  if (slot <= open) return;
  const int bought = player().getAddedBuyItemBagCount();
  int64_t price = 0;
  // The price goes by how many cells have been bought, leaving out those the player began with.
  // With 40 open, 10 of them bought, slots 41 to 43 add up the prices of the 11th, 12th and 13th.
  for (int cell = open + 1; cell <= slot; ++cell) price += Package::getBagCellPrice(cell - (open - bought));
  const int count = slot - open;
  // Page indices from 0 for the stretch that changes, from the last open cell to the touched one:
  // with 20 slots a page, 40 open and slot 43 touched give pages 1 and 2.
  const int firstPage = (open - 1) / kPageSlots;
  const int lastPage = (slot - 1) / kPageSlots;
  prompts().ask({.text = _tr("open bag cell%{count}", {{"count", price}}),
                 .onConfirm = {this, [count, firstPage, lastPage] {
                                 bagPropsData().buyItemCell(count, firstPage, lastPage);
                               }}});
}

// What the model asks for

void BagView::updateCell(const BagPropsData::PageRedraw& redraw) {
  // The signals are connected in the constructor but the grid is built on the first switch of
  // tabs, so one may arrive before there is anything to redraw.
  if (!_grid) return;
  _grid->updateCell(redraw.page.value_or(_highlightedPage));
  // Besides refreshing the details, this scrolls back to the chosen page; keepHighlight spares the
  // player that jump.
  if (!redraw.keepHighlight) setHighlightProps();
}

// Keeps the chosen position and not the chosen item: when one is used up, the next moves into its
// place, and setHighlightProps pulls back a position past the end.
void BagView::updateList() {
  _list = listOf(_tab);
  _pages = pageCount();
  showPropsList();
}

// Changes only the order of _list; the grid shows it when its pages are next filled.
void BagView::resortChip() { sortProsForChip(_list); }

// Measured from the middle of the screen, not from its corner.
Vec2 BagView::getTableViewCenterPos() const {
  return _listContainer->toWorld(_listContainer->size().center()) - screenCenter();
}

void BagView::openCount(const BagPropsData::CountQuestion& question) {
  ModalPopup::open<InputPopup>(popupOf(question.kind), question.name, question.unitPrice, question.maximum,
                               question.onChosen,
                               question.showsCoins ? PopupView::PriceIcon::Coin : PopupView::PriceIcon::None);
}

void BagView::floatGain(const GainedItem& gain) { prompts().floatGain(gain, getTableViewCenterPos().y, 0); }

// The buttons

void BagView::useCallback() {
  _playSnd(SFX_CLICK);
  const auto item = highlighted();
  if (!item) return;
  // Such an item is combined rather than used: the combine tab opens with it chosen. The menu
  // follows only if the tab did open.
  if (item->getIsMergedProps()) {
    if (gotoView(kCombine, item->getId())) getTabMenu().setItemSelectedByIndex(kCombine);
    return;
  }
  if (item->getItemType() == iType_ExpCard) {
    auto& popup = ModalPopup::open<PopupUseExpPropView>(item);
    // Cards may have been spent in the popup, so the list is read again once it closes.
    popup.setCloseCallBack({this, &BagView::updateList});
    return;
  }
  bagPropsData().useItem(*item);
}

void BagView::saleCallback() {
  _playSnd(SFX_CLICK);
  if (const auto item = highlighted()) bagPropsData().sellToSystem(*item);
}

void BagView::startMergeCallback() {
  _playSnd(SFX_CLICK);
  const auto item = highlighted();
  if (!item) return;
  // Checked before the request, so a lack of coins ends in a message and the model is not asked to
  // merge.
  if (!bagPropsData().getCoinEnough()) return prompts().toast(_tr("not enough coin"));
  bagPropsData().startMerge(*item);
}

void BagView::touchMaterial(int index) {
  // Empty when the item has no recipe or the recipe needs fewer materials.
  if (_materials[index]) TipsInfo::showTip(_materialSlots[index], _materials[index]->configId);
}

void BagView::touchTarget() {
  const auto& target = _materials[2];
  if (!target) return;
  // Equipment opens its own card; any other result gets the same tip as the materials.
  if (target->type == kRewardEquipment) return make<EquipOrbitCard>(target->configId)->show();
  TipsInfo::showTip(_materialSlots[2], target->configId);
}

}  // namespace client
