/*
 * Lists cards to pick from, for one of three uses: appointing a worker, sending one to a hole, or
 * fighting for an occupied hole. The caller gives the use, then the work info where it is needed,
 * then the cards; the table is built on entering. A tapped row goes to appoint, sendToWork or
 * challenge. The first two send a request and leave shortly after. A challenge plays a duel under
 * a touch mask, shows the outcome once the animation has ended and the reply is in, and leaves
 * when that popup is answered.
 */
#include "client/view/mining/SelectCardListView.h"

#include <cmath>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/friend/Friend.h"
#include "client/model/item/Card.h"
#include "client/model/mining/Mining.h"
#include "client/model/mining/MiningCard.h"
#include "client/model/package/ItemOrder.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/popup/FilterPopup.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/card.pb.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kRowSheet[] = "line_up/line_up.plist";
constexpr char kSheet[] = "mining/mining.plist";
constexpr float kRowHeight = 154;
constexpr float kListWidth = 640;
constexpr double kLeaveDelay = 0.05;
constexpr double kDuelDelay = 0.3;
constexpr double kMaskSeconds = 6;
constexpr int kMaskPriority = -1000;
// One lower than the mask, so that the outcome popup can still be touched while the mask blocks
// the rest.
constexpr int kOutcomePriority = kMaskPriority - 1;
constexpr int kDuelZ = 50;
constexpr Color kLevelGreen{0, 255, 16};

Mining& mining() { return Mining::Instance(); }

void showFullPicture(Node& slot, int configId) {
  // An id without a table entry leaves the slot empty.
  const auto* unit = AllConfig::unit().find(configId);
  if (!unit) return;
  if (Node* picture = _res(unit->unit_pic()).showIn(slot)) {
    const float height = picture->size().height;
    // Fitted by height: a picture 800 high in a slot of 400 is scaled to 0.5. A slot without
    // height shows it at its natural size.
    if (height > 0) picture->setScale(slot.size().height > 0 ? slot.size().height / height : 1);
  }
}

}  // namespace

SelectCardListView::SelectCardListView(Use use) : ViewWithEave("SelectCardListView"), _use(use) {
  FrameCache::Instance().addSheet(kRowSheet);
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#playstates-image-wujiang.png");
  setHelpEnabled(false);
  setTabControlEnabled(false);

  LayoutBinding binding(*this);
  binding.outlet("node_fileter", _filterRow)
      .outlet("label_preFilterType", _preFilterType)
      .outlet("label_filterType", _filterType)
      .outlet("node_listContainer", _listContainer)
      .on("filterCallback", this, &SelectCardListView::filterCallback);
  getListContainer().addChild(
      Layouts::Instance().load("SelectCardListView.ccbi", binding.requireEveryOutlet()));
  _preFilterType->setText(_tr("filter type"));
  _filterType->setText(_tr("default"));
}

void SelectCardListView::onExit() {
  ViewWithEave::onExit();
  // A picker that goes while its duel plays takes the duel's mask and wait along.
  removeMaskLayer();
  // The exchange clears the handle as it releases it, so that the same hold is not released twice.
  prompts().releaseSpinner(std::exchange(_spinner, 0));
  FrameCache::Instance().removeSheet(kRowSheet);
  FrameCache::Instance().removeSheet(kSheet);
}

void SelectCardListView::initWorkInfo(int position, int64_t ownerId) {
  _position = position;
  _ownerId = ownerId;
}

void SelectCardListView::initCardListView(CardList cards) {
  // The full list is kept beside the shown one, because each filter starts from it.
  _all = std::move(cards);
  _shown = _all;
}

void SelectCardListView::onEnter() {
  ViewWithEave::onEnter();
  // Entering again keeps the table that was built first.
  if (!_table) showListView(_shown);
}

void SelectCardListView::showListView(const CardList& cards) {
  _shown = cards;
  // A new list forgets the row tapped last, and its tick with it.
  _lastTapped = -1;
  _selected = -1;
  // The ticks sit on shared cards, so one left by an earlier picker would show up here. Worker
  // rows take their tick from isWorker instead.
  if (_use != Use::Worker)
    for (const auto& card : _all) card->isSelected = false;
  setEmptyImgVisible(_shown.empty());

  const Size canvas = getCanvasContentSize();
  // The filter row sits at the top of the canvas and the list gets the height that remains.
  const float height = canvas.height - _filterRow->size().height;
  _filterRow->setPosition((canvas.width - _filterRow->size().width) / 2, height);
  _listContainer->setSize({kListWidth, height});
  _listContainer->setPosition((canvas.width - kListWidth) / 2, 0);
  _listContainer->removeAllChildren();
  const int rowsPerPage = static_cast<int>(std::ceil(height / kRowHeight));
  UIHelper::setIsNeedScrollList(rowsPerPage > 0);

  auto* table = addRowTable(*_listContainer, this,
                            {.size = {kListWidth, height},
                             .rowHeight = kRowHeight,
                             .count = [this] { return static_cast<int>(_shown.size()); },
                             .fill = [this](TableCell& cell, int index) { fillRow(cell, index); }});
  _table = table;
  table->cellTouched.connect(this, [this](TableCell& cell) { onRowTouched(cell.index()); });
  highlightCardRowsOnPress(*table, this);
}

void SelectCardListView::fillRow(TableCell& cell, int index) {
  auto* row = &cell.reuse<PlayStatesCardListItem>();
  row->setName("cardRow" + std::to_string(index + 1));
  const auto& card = _shown[index];
  row->setCard(card);
  row->setHeadClickEnable(false);
  row->setLevelPreName(_tr("level_%{lv1}/%{lv2}", {{"lv1", card->getLevel()}, {"lv2", card->getMaxLevel()}}),
                       kLevelGreen);
  row->setLevelString("");
  row->setSelectedVisible(true);
  const bool ticked = _use == Use::Worker ? card->isWorker : card->isSelected;
  row->setSelectedIconVisible(ticked);
}

// The tick lives on the card, so that a row scrolled away and back keeps it.
void SelectCardListView::setTick(int index, bool visible) {
  // An index of -1 means no row, so callers can pass _lastTapped or _selected without a test.
  if (index < 0 || index >= std::ssize(_shown) || !_table) return;
  _shown[index]->isSelected = visible;
  // A row scrolled out of view has no cell; fillRow reads the flag when it comes back.
  if (TableCell* cell = _table->cellAt(index)) {
    if (auto* row = cell->content<PlayStatesCardListItem>()) row->setSelectedIconVisible(visible);
  }
}

void SelectCardListView::onRowTouched(int index) {
  // Taps are dropped while the picker is about to leave or a duel's mask is up, so that no second
  // request goes out.
  if (index < 0 || index >= std::ssize(_shown) || _isLeaving || _mask.isShown()) return;
  _playSnd(SFX_CLICK);
  const CardPtr card = _shown[index];
  switch (_use) {
    case Use::Worker: return appoint(card, index);
    case Use::Work: return sendToWork(card, index);
    case Use::Fight: return challenge(card, index);
  }
}

// One general works only once for the mine, the slot's own card included.
void SelectCardListView::appoint(const CardPtr& card, int index) {
  for (const auto& worker : mining().getWorkCards()) {
    // Cards are compared by unit root and not by id, so two different cards with the same root
    // count as the same general.
    if (worker->getUnitRoot() == card->getUnitRoot())
      return prompts().toast(_tr("cannot_set_two_same_battle_card"), Prompts::Place::Low);
  }
  card->isSelected = !card->isSelected;
  setTick(index, card->isSelected);
  mining().InteractChangeCardC2S(card->getId(), _slotCardId);
  // Blocks further taps during the 0.05 seconds before the screen changes.
  _isLeaving = true;
  scheduleOnce(kLeaveDelay, [this] { leave(); });
}

void SelectCardListView::sendToWork(const CardPtr& card, int index) {
  // Only one row is ticked at a time; on the first tap _lastTapped is -1 and this does nothing.
  setTick(_lastTapped, false);
  _lastTapped = index;
  setTick(index, true);
  const int cardId = card->getId();
  runningScene().addChildView(PopupView::createWorkTimePopup(
      {this, [this, cardId](int seconds) {
         // Sent only when a working time is chosen; the tap on the row just opens the popup.
         mining().InteractCardTryWorkC2S(cardId, _ownerId, _position, seconds);
         // The friend's idle count is lowered at once, without waiting for the server's answer.
         Friend::Instance().updateMinerIdleCountWithFriendId(_ownerId, Friend::IdleChange::Reduce);
         _isLeaving = true;
         scheduleOnce(kLeaveDelay, [this] { leave(); });
       }}));
}

void SelectCardListView::challenge(const CardPtr& card, int index) {
  // A second tap on the ticked row takes the choice back and opens no popup. sendToWork has no
  // such toggle.
  if (_selected == index) {
    setTick(index, false);
    _selected = -1;
    return;
  }
  setTick(_selected, false);
  _selected = index;
  setTick(index, true);
  runningScene().addChildView(PopupView::createWorkTimePopup(
      {this, [this, card](int seconds) {
         mining().InteractCardFightC2S(card->getId(), _ownerId, _position, seconds);
         // Held for the 0.3 seconds until the duel starts. Leaving in between releases it in
         // onExit.
         _spinner = prompts().holdSpinner();
         scheduleOnce(kDuelDelay, [this, card] {
           prompts().releaseSpinner(std::exchange(_spinner, 0));
           startDuel(card);
         });
       }}));
}

void SelectCardListView::addMaskLayer() {
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  // A time limit, so that the mask goes even if the outcome popup is never answered.
  scheduleOnce(kMaskSeconds, [this] { removeMaskLayer(); });
}

void SelectCardListView::removeMaskLayer() { _mask.remove(); }

// The duel plays at once; its outcome is the reply's, which it waits for when it is slower.
void SelectCardListView::startDuel(const CardPtr& card) {
  addMaskLayer();
  // Reset for each duel, or showOutcome would take a second one as already shown.
  _isOutcomeShown = false;
  LayoutBinding binding(*this, "MiningDuel");
  Node *left = nullptr, *right = nullptr;
  binding.outlet("nodeLeft", left)
      .outlet("nodeRight", right)
      .on("fight_anim_end", this, &SelectCardListView::onFightAnimEnd);
  auto duel = Layouts::Instance().load("MiningDuel.ccbi", binding.requireEveryOutlet());
  showFullPicture(*left, card->getConfigId());
  // The opponent's id was stored by the field view before this picker opened.
  showFullPicture(*right, mining().getPkTargetCardConfigId());
  _duel = duel.get();
  addChild(duel, kDuelZ);
  duel->timelines().play("Fight");
}

void SelectCardListView::onFightAnimEnd() {
  // If the reply came during the animation, the outcome shows at once; otherwise a spinner is held
  // until it arrives.
  if (!mining().isFightPending()) return showOutcome();
  _spinner = prompts().holdSpinner();
  listen(mining().fought(), [this](const proto::InteractCardFightResultS2C&) {
    prompts().releaseSpinner(std::exchange(_spinner, 0));
    showOutcome();
  });
}

void SelectCardListView::showOutcome() {
  // Lets one popup through per duel, however often the animation's end or a reply leads here.
  if (std::exchange(_isOutcomeShown, true)) return;
  const std::string text = _tr(mining().getPkisWin() ? "challenge_success" : "challenge_fail");
  auto popup = PopupView::createTextPopup(text,
                                          {this,
                                           [this] {
                                             removeMaskLayer();
                                             leave();
                                           }},
                                          true);
  popup->setTouchPriority(kOutcomePriority);
  // Leaving happens in the button's callback, so a touch beside the popup must not close it.
  popup->setTouchCloseEnable(false);
  runningScene().addChildView(popup);
}

void SelectCardListView::filterCallback() {
  _playSnd(SFX_CLICK);
  auto popup = PopupView::createFilterPopup({this, &SelectCardListView::onFilterChosen});
  popup->node4_expFilter().setVisible(false);
  runningScene().addChildView(popup);
}

void SelectCardListView::onFilterChosen(int choice) {
  // Choices outside 1 to kExpCards - 1 change neither the list nor the caption.
  if (choice < 1 || choice >= FilterPopup::kExpCards) return;
  _filterType->setText(_tr("pop_star_%{count}", {{"count", choice}}));
  // Filtered from the full list, so going from one rarity to another doesn't end up with an empty
  // list.
  showListView(getItemsByRare(_all, choice));
}

void SelectCardListView::onBackHandler() {
  _playSnd(SFX_CLICK_BACK);
  leave();
}

// The mine's screen is entered anew, which asks for the mine and builds the field again.
void SelectCardListView::leave() {
  // Appointing happens only in the own mine, so no owner is named. The other uses return to the
  // mine whose owner the model still holds.
  if (_use == Use::Worker) return void(navigator().go(route::Mining{.playSound = false}));
  navigator().go(route::Mining{.ownerName = mining().getUserName(), .ownerId = mining().getUserId()});
}

}  // namespace client
