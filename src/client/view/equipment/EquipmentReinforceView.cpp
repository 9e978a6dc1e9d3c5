/*
 * Runs the popup in which one piece of equipment is worked on, keeping a main panel and an
 * optional side panel under one content node. setEquipmentData builds or refreshes the main panel,
 * showSideComponentByType and hideSideComponent add or drop the side one, and moveMain slides the
 * main panel to suit. The panels are also entered in the shared EquipmentReinforce model and taken
 * out again when the popup leaves. Touches come to the popup itself, which then closes, toggles a
 * wash lock or opens an item's source.
 */
#include "client/view/equipment/EquipmentReinforceView.h"

#include <ranges>

#include "client/framework/Localization.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/ItemSourceView.h"
#include "client/view/equipment/EquipLockItem.h"
#include "client/view/equipment/EquipmentMainComponent.h"
#include "client/view/equipment/EquipmentSideComponent.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"

namespace client {
using namespace engine;
namespace {

constexpr int kMoveTag = 1350;

bool isJapanese() { return Localization::getLanguageType() == LanguageType::JPN; }

}  // namespace

EquipmentReinforceView::EquipmentReinforceView(EquipmentPtr piece)
    : ModalPopup("EquipmentReinforceView", kPriority) {
  // The panels decide what a touch does, not the board of a plain popup.
  letTouchesPass();
  listenToTouches(*this, {.priority = kPriority,
                          .swallows = true,
                          .began =
                              [this](const Touch& touch) {
                                _beganOutside = isOutside(touch.location);
                                return true;
                              },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch.location); }});
  setEquipmentData(std::move(piece));
}

void EquipmentReinforceView::onEnter() {
  ModalPopup::onEnter();
  EquipmentReinforce::Instance().setContainerView(this);
}

void EquipmentReinforceView::onExit() {
  auto& model = EquipmentReinforce::Instance();
  // Another popup may have registered itself before this one leaves. Clearing then would wipe its
  // pointers, so only the registered popup clears.
  if (model.getContainerView() == this) {
    model.setContainerView(nullptr);
    model.setMainComponent(nullptr);
    model.setSideComponent(nullptr);
  }
  ModalPopup::onExit();
}

Vec2 EquipmentReinforceView::centre() const { return content().size().center(); }

void EquipmentReinforceView::setEquipmentData(const EquipmentPtr& piece) {
  if (!piece) return;
  _piece = piece;
  const bool offer = hasExclusiveOffer(*_piece);
  // The side panel comes first: with no main panel yet the call returns before moving anything,
  // and the main panel is then made at the centre and slid left below. _piece must be set by now,
  // as the side panel is built from it.
  if (offer) showSideComponentByType(ComponentType::SideTurnExclusive);
  if (!_main) {
    _main = content().add<EquipmentMainComponent>(_piece, *this);
    _main->setName("equipmentMainPanel");
    _main->setPosition(centre());
    EquipmentReinforce::Instance().setMainComponent(_main);
  } else {
    _main->setEquipmentData(_piece);
  }
  if (isJapanese()) return _main->setIsLockedControllButtons(false);
  if (offer) {
    _main->setIsLockedControllButtons(true);
    moveMain(kMainShift);
  }
}

void EquipmentReinforceView::moveMain(float shift) {
  // Before the main panel exists there is nothing to move: showing the piece makes it in its place.
  if (!_main) return;
  // The target is absolute, so repeated calls do not add up: with the centre at x 480, a shift of
  // -135 ends at 345 however often it is asked. Stopping the tagged move keeps two moves from
  // pulling at once.
  _main->stopAction(kMoveTag);
  _main->run(moveTo(kMoveSeconds, centre() + Vec2{shift, 0}), kMoveTag);
}

void EquipmentReinforceView::showSideComponentByType(ComponentType type) {
  if (!_side) {
    _side = content().add<EquipmentSideComponent>(type, _piece);
    _side->setName("equipmentSidePanel");
    _side->setPosition(centre() + Vec2{kSideShift, 0});
    EquipmentReinforce::Instance().setSideComponent(_side);
  } else {
    _side->setVisible(true);
    _side->setComponentType(type);
  }
  if (!_main) return;
  moveMain(kMainShift);
  if (!isJapanese()) _main->setIsLockedControllButtons(type == ComponentType::SideTurnExclusive);
}

void EquipmentReinforceView::hideSideComponent(bool recentre) {
  if (_side) {
    _side->removeFromParent();
    _side = nullptr;
    EquipmentReinforce::Instance().setSideComponent(nullptr);
  }
  if (!_main) return;
  _main->setIsLockedControllButtons(false);
  if (recentre) moveMain(0);
}

bool EquipmentReinforceView::isOutside(Vec2 point) const {
  if (_main && _main->background().containsWorldPoint(point)) return false;
  return !(_side && _side->background().containsWorldPoint(point));
}

void EquipmentReinforceView::onTouchEnded(Vec2 point) {
  // Both ends of the touch must lie outside the panels, so a drag that starts on a panel and slips
  // off does not close the popup.
  if (_beganOutside && isOutside(point)) return close();
  if (!_side) return;
  if (_side->getComponentType() == ComponentType::SideRefresh) toggleLockAt(point);
  openSourceAt(point);
}

void EquipmentReinforceView::toggleLockAt(Vec2 point) {
  const auto& rows = _side->getTouchesButtons();
  const auto hit =
      std::ranges::find_if(rows, [point](EquipLockItem* row) { return row->containsWorldPoint(point); });
  if (hit == rows.end()) return;
  // With three rows and two of them locked, unlocked is 1: a touch on the open row does nothing,
  // while either locked row can still be opened.
  const auto unlocked = std::ranges::count_if(rows, [](EquipLockItem* row) { return !row->getIsLocked(); });
  // One attribute always stays open to the wash.
  if ((*hit)->getIsLocked() || unlocked > 1) (*hit)->switchLock();
}

void EquipmentReinforceView::openSourceAt(Vec2 point) {
  for (DropItemView* icon : _side->getCostItems()) {
    if (!icon->isVisibleInTree()) continue;
    const Vec2 local = icon->toLocal(point);
    // The test takes the icon's centre as origin, so an icon 80 wide is hit from -40 to 40. The
    // first icon hit ends the search, even a currency that opens nothing.
    const Size half = icon->size() * 0.5f;
    if (std::abs(local.x) > half.width || std::abs(local.y) > half.height) continue;
    if (icon->getConfigId() >= kFirstItemId) add<ItemSourceView>(icon->getConfigId());
    return;
  }
}

}  // namespace client
