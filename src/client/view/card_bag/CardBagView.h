#pragma once

#include "client/model/Routes.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "schema/Messages.h"

namespace engine {
class Label;
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class Item;

enum class CardBgalistType { NONE, CARDS, EQUIPMENTS, CARDS_SALE, EQUIPMENTS_SALE };

// Every card or piece of equipment the player owns, how full the bag is, and the batch sale of idle cards
// and unworn equipment. Browsing switches between the two lists by tabs; the sale button enters the
// matching sale list, and back leaves it.
class CardBagView : public ViewWithEave {
public:
  using Items = std::vector<std::shared_ptr<Item>>;

  explicit CardBagView(const route::CardBag& route);

  bool tabControlOnClick(int index) override;
  void onBackHandler() override;

  void showListView(const Items& list, CardBgalistType type);
  void showMenuByState(CardBgalistType type);
  void setIsFirstEntryEquipView(bool flag) { _isFirstEntryEquip = flag; }
  bool getIsFirstEntryEquipView() const { return _isFirstEntryEquip; }
  // Whether the touch under way began inside the list: a row's head only answers those.
  bool getListButtonEnable() const { return _listButtonsEnabled; }
  CardBgalistType getListType() const { return _type; }

protected:
  void onExit() override;

private:
  bool isCards() const { return _type == CardBgalistType::CARDS || _type == CardBgalistType::CARDS_SALE; }
  bool isSale() const {
    return _type == CardBgalistType::CARDS_SALE || _type == CardBgalistType::EQUIPMENTS_SALE;
  }
  void loadLists();
  // The kind's whole list, of which the shown one is a part.
  Items& wholeList();
  Items& idleList();
  void clearMarks(const Items& list);
  void resetSelection();
  void fillRow(engine::TableCell& cell, int index);
  void onRowTouched(engine::TableCell& cell);
  void updateToolBar();
  void showOwnedCount();

  void filterCallback();
  void onFilterChosen(int grade);
  void selectAllCallback();
  void confirmCallback();
  void sendSale();
  void saleCallback();
  void onCardsSold(const proto::SellCardToSystemResult& reply);
  void onEquipmentSold(const proto::SellEquipmentToSystemResult& reply);
  void afterSale(bool wentThrough);

  bool _isFirstEntryEquip = false;
  CardBgalistType _type = CardBgalistType::NONE;
  Items _allCards, _idleCards, _allEquipment, _idleEquipment, _shown, _saleList;
  int _selectedCount = 0;
  int64_t _totalPrice = 0;
  bool _listButtonsEnabled = false;
  engine::Node *_filterRow = nullptr, *_listContainer = nullptr, *_toolBar = nullptr, *_saleRow = nullptr;
  engine::Node* _confirm = nullptr;
  engine::Label *_preFilterType = nullptr, *_filterType = nullptr, *_selectAll = nullptr,
                *_pricePre = nullptr, *_salePrice = nullptr, *_selectedNum = nullptr, *_tipCount = nullptr;
  engine::Sprite* _selectAllIcon = nullptr;
  base::Weak<engine::TableView> _table;
};

}  // namespace client
