#pragma once

#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/Equipment.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class TableCell;
class TableView;
}  // namespace engine

namespace client {

// Picks a piece for one slot of one card: the piece worn now above, every free piece of that kind below,
// the card's own exclusive design first. A tap dresses the card at once.
class EquipmentChangeListView : public ModalPopup, public EquipmentChangeListListener {
public:
  static constexpr int kPriority = -128;
  static constexpr int kTablePriority = -200;
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kDim = 190;
  // Above the equipment popup, which lies on the same screen.
  static constexpr int kOrder = 100;
  // The current piece's section takes this much from the list.
  static constexpr float kCurrentHeight = 215;
  static constexpr int kFirstRowGuide = 124400;

  EquipmentChangeListView(CardPtr card, EquipmentType slot);

  void close() override { ModalPopup::close(); }

  const CardPtr& getCard() const { return _card; }
  EquipmentType getEquipmentType() const { return _slot; }
  engine::TableView* getTable() const { return _table; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void buildList();
  void fillRow(engine::TableCell& cell, int index);
  void onRowTouched(engine::TableCell& cell);

  CardPtr _card;
  EquipmentType _slot;
  EquipmentList _candidates;
  engine::Node* _current = nullptr;
  engine::Node* _list = nullptr;
  engine::Node* _titleSelect = nullptr;
  engine::TableView* _table = nullptr;
};

}  // namespace client
