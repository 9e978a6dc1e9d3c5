#pragma once

#include <cstdint>
#include <optional>

#include "base/Weak.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/ItemLists.h"

namespace client {

// A scroll place of the line-up list.
struct ListOffset {
  float x = 0;
  float y = 0;
};

// What the line-up list and the card detail share while the line-up screens are up: the card shown, the
// list's tab and scroll place, and the line-up's battle ability as last shown. Both card lists are read
// from the inventory afresh at every call. One lives as long as its controller, and a detail screen that
// outlives the controller keeps it alive.
class PlayStates {
public:
  enum Tab { LineUpTab = 1, IdleTab = 2 };

  // Looks the card up in the list its place names (line-up or idle). A card in neither keeps the index;
  // none sets it to -1.
  void setCurrentShowCard(CardPtr card);
  const CardPtr& getCurrentShowCard() const { return _card; }
  int getCurrentShowCardIdx() const { return _index; }
  // The entry at a place from 0 of the line-up or the idle cards; a place outside the list shows none.
  void setCurrentShowCardByIdx(int index, bool inLineUp = true);

  static CardList getBattleCards();
  static CardList getIdleCards();
  // The leadership that the line-up costs.
  static int getCurrentCost();

  void setPreViewTabType(int type) { _tabType = type; }
  int getPreViewTabType() const { return _tabType; }

  void setPlayStatesView(base::Weak<CardDetailListener> view) { _view = view; }
  CardDetailListener* getPlayStatesView() const { return _view.get(); }

  // Works out the line-up's battle ability anew; with `toast`, floats the change since the last time.
  void updateAbility(bool toast = true);
  int64_t getCardBattleAbility() const { return _ability.value_or(0); }
  void setCardBattleAbility(int64_t value) { _ability = value; }

  void setListContentOffset(std::optional<ListOffset> offset) { _listOffset = offset; }
  const std::optional<ListOffset>& getListContentOffset() const { return _listOffset; }

  void destroy() { _view = nullptr; }

private:
  CardPtr _card;
  int _index = -1;
  int _tabType = LineUpTab;
  base::Weak<CardDetailListener> _view;
  std::optional<int64_t> _ability;
  std::optional<ListOffset> _listOffset;
};

}  // namespace client
