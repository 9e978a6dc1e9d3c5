/*
 * Shows the pieces a card can wear in one slot and sends the change when a row is tapped. The
 * constructor loads the layout and builds the list once, from the candidates found at that moment;
 * the table then pulls its rows from that stored list through callbacks. While on screen, the view
 * is registered with EquipmentReinforce, which also takes the tapped piece and the request.
 */
#include "client/view/equipment/EquipmentChangeListView.h"

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/item/Card.h"
#include "client/view/equipment/EquipmentChangeListItem.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

// The current piece's row, inside its section: half a row and 13 across, 93 up.
constexpr Vec2 kCurrentPlace{EquipmentChangeListItem::kSize.width / 2 + 13, 93};

}  // namespace

EquipmentChangeListView::EquipmentChangeListView(CardPtr card, EquipmentType slot)
    : ModalPopup("EquipmentChangeListView", kPriority), _card(std::move(card)), _slot(slot) {
  Label* target = nullptr;
  Label* current = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("nodeCurrent", _current)
      .outlet("nodeList", _list)
      .outlet("spriteTitleSelect", _titleSelect)
      .outlet("labelTarget", target)
      .outlet("labelCurrent", current)
      .on("closeHandler", this, &EquipmentChangeListView::close);
  loadLayout(binding, "spriteBackground");
  target->setText(_tr("select_equipment"));
  current->setText(_tr("current_equipment"));
  buildList();
}

void EquipmentChangeListView::onEnter() {
  ModalPopup::onEnter();
  _executeNewBird();
  EquipmentReinforce::Instance().setEquipmentSelectListView(this);
}

void EquipmentChangeListView::onExit() {
  auto& model = EquipmentReinforce::Instance();
  // Clears the registration only if it is still this view's own, so a list that registered later
  // keeps its place.
  if (model.getEquipmentSelectListView() == this) model.setEquipmentSelectListView(nullptr);
  ModalPopup::onExit();
}

void EquipmentChangeListView::buildList() {
  auto [candidates, piece] = getEquipmentsByCardAndEquipmentType(*_card, _slot);
  _candidates = std::move(candidates);
  // With a worn piece, its section takes 215 off the height: an area of 700 leaves 485 for the
  // table. The title is placed at that same height, level with the table's top edge. Without one,
  // the table gets the full area.
  Size area = _list->size();
  _current->setVisible(piece != nullptr);
  if (piece) {
    area.height -= kCurrentHeight;
    _current->add<EquipmentChangeListItem>(piece)->setPosition(kCurrentPlace);
  }
  _titleSelect->setPositionY(area.height);

  _table = _list->add<TableView>(area, Direction::Vertical, TableView::FillOrder::BottomUp);
  _table->setClipping(true);
  _table->setSource(this, {.count = [this] { return static_cast<int>(_candidates.size()); },
                           .cellSize = EquipmentChangeListItem::kSize,
                           .fill = [this](TableCell& cell, int index) { fillRow(cell, index); }});
  _table->setOffset(_table->minOffset());
  _table->cellTouched.connect(this, [this](TableCell& cell) { onRowTouched(cell); });
  setTouchPriorityWithin(*_table, kTablePriority);
}

// Runs again for a reused cell. A row already inside is refilled; a cell that is empty or holds
// something else gets a new one.
void EquipmentChangeListView::fillRow(TableCell& cell, int index) {
  auto* item =
      cell.children().empty() ? nullptr : dynamic_cast<EquipmentChangeListItem*>(cell.children()[0].get());
  if (!item) {
    cell.removeAllChildren();
    item = cell.add<EquipmentChangeListItem>();
    item->setPosition(cell.size().center());
  }
  // Names and guide ids count from one: index 0 becomes changeListRow1 with guide id 124401. Both
  // are set on every fill, since a reused cell may now stand for another index.
  item->setName("changeListRow" + std::to_string(index + 1));
  item->setEquipmentData(_candidates.at(index));
  _registNewBirdComponent(kFirstRowGuide + index + 1, &cell);
}

void EquipmentChangeListView::onRowTouched(TableCell& cell) {
  const int index = cell.index();
  // The cell's index is checked before it is used, as operator[] below does no range check.
  if (index < 0 || index >= static_cast<int>(_candidates.size())) return;
  const EquipmentPtr& piece = _candidates[index];
  auto& model = EquipmentReinforce::Instance();
  // The target is stored before the request goes out, so the model already knows the piece when
  // the request starts.
  model.setTargetEquipment(piece);
  model.reqChangeEquipment(proto::ChangeCardEquipmentC2S::Dress, {_card->getId()}, piece->getId());
}

}  // namespace client
