/*
 * Lists formation slots in a popup and hands the one picked to a callback. The slots are gathered
 * once, in the constructor, and the table reads them from there; the slot in use gets a row of its
 * own outside the table. A touch on a row goes through pick, which may first make the slot the
 * current one in the BattleFormation model, then calls back and closes the popup.
 */
#include "client/view/formation/BattleFormationListView.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/view/formation/SlotPictures.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -512;
constexpr float kRowHeight = 151;
constexpr Vec2 kCurrentRowPosition{274, 93};
constexpr float kCurrentPartHeight = 215;

int cardCount(BattleIndex slot) {
  return static_cast<int>(BattleFormation::Instance().getCardsFormationByBattleIndex(slot).size());
}

void addRow(Node& parent, BattleIndex slot, Vec2 position) {
  Layout* row = parent.addChild(Layouts::Instance().load("BattleFormationSlot.ccbi"));
  row->setName(proto::BattleIndex_Name(slot));
  row->setPosition(position);
  row->get<Sprite>("title").setFrame(slotPicture(slot, "listname"));
  row->get<Label>("count").setText(_tr("playstated%{count}cards", {{"count", cardCount(slot)}}));
}

}  // namespace

BattleFormationListView::BattleFormationListView(const Options& options, OnPick onPick)
    : ModalPopup("BattleFormationListView", kPriority), _options(options), _onPick(std::move(onPick)) {
  listSlots();
  LayoutBinding binding(*this);
  binding.on("closeHandler", this, &ModalPopup::close);
  Layout& layout = loadLayout(binding, "spriteBackground");

  Node& nodeList = layout.get<Node>("nodeList");
  Node& nodeCurrent = layout.get<Node>("nodeCurrent");
  Size area = nodeList.size();
  nodeCurrent.setVisible(options.slotInUse.has_value());
  if (options.slotInUse) {
    addRow(nodeCurrent, *options.slotInUse, kCurrentRowPosition);
    // The row in use takes its height from the table: an area 600 high shrinks to 385, and the
    // title is then set at that new top edge.
    area.height -= kCurrentPartHeight;
  }
  layout.get<Node>("spriteTitleSelect").setPositionY(area.height);

  auto* list = nodeList.add<TableView>(area);
  list->setName("slots");
  list->setTouchPriority(kPriority);
  list->setSource(this, {.count = [this] { return static_cast<int>(_slots.size()); },
                         .cellSize = {0, kRowHeight},
                         .fill =
                             [this](TableCell& cell, int index) {
                               // A cell can be filled more than once, so its former row goes
                               // first; otherwise rows would pile up in it.
                               cell.removeAllChildren();
                               addRow(cell, _slots[index], cell.localBounds().center());
                             }});
  list->cellTouched.connect(this, [this](TableCell& cell) { pick(_slots[cell.index()]); });
}

void BattleFormationListView::listSlots() {
  if (_options.offersDefence)
    std::ranges::copy(BattleFormation::getDefendBattleFormationIdxs(), back_inserter(_slots));
  std::ranges::copy(BattleFormation::getAttackBattleFormationIdxs(), back_inserter(_slots));
  // The slot in use already has its own row, so it is not offered a second time.
  if (_options.slotInUse) std::erase(_slots, *_options.slotInUse);
}

void BattleFormationListView::pick(BattleIndex slot) {
  // Without a callback a pick changes nothing and only closes the popup.
  if (_onPick) {
    // The current slot is set before the callback runs, so the callback already sees the change.
    if (_options.isAttack && !_options.isForPopupEditor) makeCurrent(slot);
    _onPick(slot);
  }
  close();
}

void BattleFormationListView::makeCurrent(BattleIndex slot) const {
  // Returning here leaves the model's current slot as it was.
  if (_options.isFastSwitchInBattle && cardCount(slot) == 0)
    return prompts().toast(_tr("empty_battle_formation"));
  BattleFormation::Instance().setCurrentAttackBattleFormationIdx(slot);
}

}  // namespace client
