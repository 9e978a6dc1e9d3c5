/*
 * Shows the player's cards in two tabs, line-up and idle, as a table with two items to a row.
 * `loadList` takes the tab's cards into `_full` and `_shown`, a filter narrows `_shown` alone, and
 * `buildTable` makes a new table whose rows `fillRow` draws from it. A tap comes back through
 * `onClickItemHandler`, which opens the card's detail or the formation editor. The model keeps the
 * tab and the scroll offset, so that a later instance of the view can take them up again.
 * `updateView` is the full refresh, including title, ability and cost.
 */
#include "client/view/line_up/CardFormationListView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "client/config/AllConfig.h"
#include "client/controller/line_up/PlayStatesController.h"
#include "client/manager/GuideManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/line_up/PlayStates.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/formation/BattleFormationListView.h"
#include "client/view/line_up/CardFormationListItemView.h"
#include "client/view/line_up/GeneralSelectView.h"
#include "client/view/notice/NoticeView.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr const char* kSheets[] = {"playstates/preview_playstates.plist",
                                   "battle_formation/battle_formation.plist"};
constexpr float kRowHeight = 121;  // An item's 130 at 0.9, and 4 between rows.
constexpr float kCellWidth = 640;
constexpr float kLineUpTabShorter = 60;
// The line-up tab has 4 rows, thus 8 slots, however many cards stand on it.
constexpr int kLineUpRows = 4;
constexpr float kItemGap = 150;
// A filter list holding just this value accepts everything.
constexpr int kAny = 0;
constexpr Size kTabTouch{135, 60};

// Ids under which controls are registered for the guide. The last two are bases to count from: the
// tabs get 106503 and 106504, the rows 106101 and up.
enum GuideComponent {
  kDressButton = 106006,
  kCloseButton = 106402,
  kLoadButton = 106501,
  kAdjustButton = 106502,
  kFirstTab = 106503,
  kFirstRow = 106101,
};

// The wildcard works only when it stands alone: {0} accepts any value, {0, 3} accepts just 0 and
// 3, and an empty list accepts nothing.
bool passes(const std::vector<int>& accepted, int value) {
  return accepted == std::vector{kAny} || std::ranges::count(accepted, value) > 0;
}

// A species missing from the table gives 0, so the card drops out as soon as a filter names
// specific attack types.
int atkTypeOf(const Card& card) {
  const auto* troop = AllConfig::unittype().find(card.getSpecies());
  return troop ? troop->atk_type() : 0;
}

proto::BattleIndex currentAttackSlot() {
  return BattleFormation::Instance().getCurrentAttackBattleFormationIdx();
}

}  // namespace

CardFormationListView::CardFormationListView(std::shared_ptr<PlayStates> model,
                                             PlayStatesController& delegate)
    : BaseView("CardFormationListView"), _model(std::move(model)), _delegate(&delegate) {
  setSize(runningScene().size());
  _listType = _model->getPreViewTabType();
  Guide::Instance().removeGuideLayer();
  // The table reports only the touched cell, so the touch's x is kept here for
  // `onClickItemHandler` to tell the left item from the right one.
  watchTouches(*this, 0, [this](const Touch& touch) { _touchX = touch.location.x; });
}

void CardFormationListView::onEnter() {
  BaseView::onEnter();
  // Held until `onExit` resets it, so the ticker stays covered for as long as this view is on the
  // stage.
  _tickerCover = runningScene().getNoticeView().cover();
  EquipmentReinforce::Instance().setPrePlaystatesView(this);
  // Added before the layout is loaded and removed again, sheet by sheet, in `onExit`.
  for (const char* sheet : kSheets) FrameCache::Instance().addSheet(sheet);

  LayoutBinding binding(*this, "CardFormationListView");
  binding.outlet("nodeList", _listContainer)
      .outlet("nodeCost", _costRow)
      .outlet("spriteTitle", _title)
      .outlet("btnLineUp", _lineUpTab)
      .outlet("btnIdle", _idleTab)
      .outlet("btnAdjust", _adjust)
      .outlet("btnLoad", _load)
      .outlet("btnDress", _dress)
      .outlet("btnFilter", _filter)
      .outlet("btnClose", _close)
      .outlet("labelCost", _cost)
      .outlet("labelCostOver", _costOver)
      .on("lineUpHandler", [this] { tabControlOnClick(0); })
      .on("idleHandler", [this] { tabControlOnClick(1); })
      .on("adjustHandler", this, &CardFormationListView::adjust)
      .on("loadHandler", this, &CardFormationListView::loadFormation)
      .on("dressHandler", this, &CardFormationListView::oneTapDress)
      .on("filterHandler", this, &CardFormationListView::openFilter)
      .on("closeHandler", this, &CardFormationListView::onCloseHandler);
  addChild(Layouts::Instance().load("CardFormationListView.ccbi", binding.requireEveryOutlet()));

  _lineUpTab->setSelected(_listType == kLineUpTab);
  _idleTab->setSelected(_listType == kIdleTab);
  loadList();
  showControls();
  _registNewBirdComponent(kDressButton, _dress);
  _registNewBirdComponent(kCloseButton, _close);
  _registNewBirdComponent(kLoadButton, _load);
  _registNewBirdComponent(kAdjustButton, _adjust);
  for (int tab = 0; Button * button : {_lineUpTab, _idleTab}) {
    button->setSize(kTabTouch);
    _registNewBirdComponent(kFirstTab + tab++, button);
  }
  updateView();
  // Comes after `updateView`, because the lock remembers the offset of the table built there.
  // While a guide step is shown, the list is held in place.
  setIsScrollLock(_executeNewBird().isShown);
}

void CardFormationListView::onExit() {
  // Another instance may have registered itself in the meantime; its registration must survive
  // this one's exit.
  if (EquipmentReinforce::Instance().getPrePlaystatesView() == this)
    EquipmentReinforce::Instance().setPrePlaystatesView(nullptr);
  for (const char* sheet : kSheets) FrameCache::Instance().removeSheet(sheet);
  _tickerCover.reset();
  BaseView::onExit();
}

// Puts both lists back to the whole tab, so any narrowing by a filter is gone after a refresh.
void CardFormationListView::loadList() {
  _full = _listType == kLineUpTab ? PlayStates::getBattleCards() : PlayStates::getIdleCards();
  _shown = _full;
}

void CardFormationListView::showControls() {
  const bool onLineUp = _listType == kLineUpTab;
  _costRow->setVisible(onLineUp);
  _adjust->setVisible(onLineUp);
  _load->setVisible(onLineUp);
  _filter->setVisible(!onLineUp);
}

void CardFormationListView::updateView() {
  loadList();
  _title->setFrame(SpriteFrame(getTitleSpriteWithBattleFormationIdx(currentAttackSlot())));
  _model->updateAbility();
  buildTable();
  updateLeaderCost();
}

// The red label is chosen at every refresh, so that loading another formation shows the right one.
void CardFormationListView::updateLeaderCost() {
  const int cost = PlayStates::getCurrentCost();
  const int leadership = player().getLeadShip();
  const std::string text = fmt::format("{}/{}", cost, leadership);
  _cost->setText(text);
  _costOver->setText(text);
  // A cost equal to the leadership still counts as within it: 100/100 shows the normal label,
  // 101/100 the other. Exactly one of the two is visible.
  _costOver->setVisible(cost > leadership);
  _cost->setVisible(cost <= leadership);
}

// Starts over with a new table on each call, so the scroll position would be lost without the
// offset kept in the model.
void CardFormationListView::buildTable() {
  _listContainer->removeAllChildren();
  const Size area = _listContainer->size();
  const float height = _listType == kLineUpTab ? area.height - kLineUpTabShorter : area.height;
  auto* table = _listContainer->add<TableView>(Size{area.width, height});
  // Moves the shorter line-up table up by the 60 it lacks, so its top edge stays where the idle
  // table has it.
  table->setPosition(0, area.height - height);
  _table = table;
  table->setSource(this, {.count =
                              [this] {
                                return _listType == kLineUpTab ? kLineUpRows
                                                               : static_cast<int>((_shown.size() + 1) / 2);
                              },
                          .cellSize = {kCellWidth, kRowHeight},
                          .fill = [this](TableCell& cell, int row) { fillRow(cell, row); }});
  table->cellTouched.connect(this, [this](TableCell& cell) { onClickItemHandler(cell); });
  table->scrolled.connect(this, [this] {
    // Undoes a scroll by putting the list back to the height remembered when the lock was set. The
    // idle tab scrolls freely even while the flag is on.
    if (_isScrollLocked && _listType == kLineUpTab && _table) _table->setOffset({_table->offset().x, _lockY});
  });
  // Present only after an unfiltered idle card was opened from this list; the other ways through
  // this view clear it or leave it alone.
  if (const auto& offset = _model->getListContentOffset()) table->setOffset({offset->x, offset->y});
}

// Cells may be filled again for another row, so the old items go first. Both items are added even
// when one has no card, left before right, because `onClickItemHandler` picks them as children 0
// and 1.
void CardFormationListView::fillRow(TableCell& cell, int row) {
  cell.removeAllChildren();
  const float middle = _listContainer->size().width / 2;
  for (int side = 0; side < 2; ++side) {
    // Item numbers start at 1: row 2 holds 5 on the left and 6 on the right.
    const int index = 2 * row + side + 1;
    auto* item = cell.add<CardFormationListItemView>();
    item->setName(fmt::format("lineUpItem{}", index));
    item->setPosition(middle + (side == 0 ? -kItemGap : kItemGap), kRowHeight / 2);
    // Must come before `setCard`, since a card opens a slot that the level table would keep
    // closed.
    item->setIndex(index);
    const CardPtr card = index <= std::ssize(_shown) ? _shown[index - 1] : nullptr;
    item->setCard(card);
    // An idle list has no free slots to offer, so the spare half of its last row is hidden instead
    // of showing a lock or an add marker.
    if (!card && _listType == kIdleTab) item->setVisible(false);
  }
  _registNewBirdComponent(kFirstRow + row, &cell);
}

void CardFormationListView::onClickItemHandler(TableCell& cell) {
  const bool isLeft = _touchX < screenSize().width / 2;
  // Any tap on a row releases the lock, even one that then leads nowhere.
  setIsScrollLock(false);
  auto* item = dynamic_cast<CardFormationListItemView*>(cell.children().at(isLeft ? 0 : 1).get());
  auto* delegate = _delegate.get();
  if (!item || !delegate) return;
  const CardPtr& card = item->getCard();
  if (_listType == kLineUpTab) {
    // An undecided lock does not equal true and passes.
    if (item->getLocked() == true) return;
    // The line-up is entered by slot number, counted from 1, whereas the idle list below is
    // entered by position from 0.
    if (card) return delegate->enterByIdx(item->getIndex(), true);
    navigator().go(route::FormationEditor{.slot = currentAttackSlot(), .isAttacker = true});
    return;
  }
  if (!card) return;
  // In a filtered list the item's number no longer matches its place among all idle cards, so the
  // card itself is handed over. The offset belongs to the shorter list and is dropped, as it would
  // not fit the full one.
  if (_isFiltered) {
    _model->setCurrentShowCard(card);
    _model->setListContentOffset(std::nullopt);
  } else {
    if (_table) _model->setListContentOffset(ListOffset{_table->offset().x, _table->offset().y});
    // Item 5 becomes position 4 of the idle cards.
    _model->setCurrentShowCardByIdx(item->getIndex() - 1, false);
  }
  delegate->enterPlayStatesView(false);
}

void CardFormationListView::tabControlOnClick(int index) {
  // Buttons count from 0 and list types from 1. A tap on the open tab ends here and keeps its
  // filter and scroll position.
  if (index + 1 == _listType) return;
  _isFiltered = false;
  _listType = index + 1;
  _lineUpTab->setSelected(_listType == kLineUpTab);
  _idleTab->setSelected(_listType == kIdleTab);
  showControls();
  _model->setPreViewTabType(_listType);
  if (_listType == kLineUpTab) _model->setListContentOffset(std::nullopt);
  loadList();
  buildTable();
  // Runs once the new table stands, since filling its rows registers them with the guide.
  _executeNewBird();
}

void CardFormationListView::onExcuteSelect(const std::vector<int>& stars, const std::vector<int>& positions,
                                           const std::vector<int>& countries) {
  // Works from `_full`, so a second filter replaces the first instead of narrowing it further.
  _shown = selectGeneral(_full, stars, positions, countries);
  _isFiltered = true;
  _model->setListContentOffset(std::nullopt);
  buildTable();
}

// A card must pass all three lists, and those kept stay in their order. Stars are compared with
// the highest grade the card can reach, not its present one: {5}, {0}, {0} keeps a card of grade 2
// that can rise to 5.
CardList CardFormationListView::selectGeneral(const CardList& cards, const std::vector<int>& stars,
                                              const std::vector<int>& positions,
                                              const std::vector<int>& countries) {
  CardList kept;
  std::ranges::copy_if(cards, std::back_inserter(kept), [&](const CardPtr& card) {
    return passes(stars, card->getMaxGrade()) && passes(positions, atkTypeOf(*card)) &&
           passes(countries, card->getCountry());
  });
  return kept;
}

void CardFormationListView::onCloseHandler() {
  // Forgets the scroll position, so the next visit does not resume in the middle of the list.
  _model->setListContentOffset(std::nullopt);
  Guide::Instance().removeGuideLayer();
  navigator().goBack();
}

void CardFormationListView::setIsScrollLock(bool locked) {
  _isScrollLocked = locked;
  // The height is taken at the moment of the call, so the list freezes where it stands rather than
  // at its top.
  if (_table) _lockY = _table->offset().y;
}

std::string CardFormationListView::getTitleSpriteWithBattleFormationIdx(proto::BattleIndex slot) {
  // Slots outside the three normal ones borrow the first title. The slot's number goes straight
  // into the frame name, so 2 gives "#battle_formation_attack_name2.png".
  const int number = slot >= proto::BATTLE_INDEX_NORMAL_1 && slot <= proto::BATTLE_INDEX_NORMAL_3 ? slot : 1;
  return fmt::format("#battle_formation_attack_name{}.png", number);
}

// Sends one request for the whole line-up rather than one per card. Nothing is redrawn here.
void CardFormationListView::oneTapDress() {
  std::vector<int> ids;
  for (const CardPtr& card : package().getBattleCards()) ids.push_back(card->getId());
  EquipmentReinforce::Instance().reqChangeEquipment(proto::ChangeCardEquipmentC2S::Dress, ids, 0);
}

void CardFormationListView::adjust() {
  // The same place that a tap on an empty, open slot leads to.
  navigator().go(route::FormationEditor{.slot = currentAttackSlot(), .isAttacker = true});
}

void CardFormationListView::loadFormation() {
  // The picked slot is ignored, because `updateView` asks for the current attack slot anew.
  const auto onPick = [this](BattleIndex) { updateView(); };
  ModalPopup::open<BattleFormationListView>(
      BattleFormationListView::Options{.isAttack = true, .slotInUse = currentAttackSlot()},
      BattleFormationListView::OnPick{this, onPick});
}

void CardFormationListView::openFilter() { ModalPopup::open<GeneralSelectView>(*this); }

}  // namespace client
