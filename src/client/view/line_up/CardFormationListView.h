#pragma once

#include <memory>
#include <vector>

#include "base/Weak.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/BaseView.h"
#include "protocol/formation_state.pb.h"

namespace engine {
class BitmapLabel;
class Button;
class Node;
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class PlayStates;
class PlayStatesController;

// The list page of the line-up screens: the slots of the current attack formation, with what the line-up
// costs against the leadership, and the idle cards, which the general filter narrows. Each card opens its
// detail; an empty slot, the adjust button and the load button lead to the formations.
class CardFormationListView : public BaseView, public LineUpListListener {
public:
  static constexpr int kLineUpTab = 1, kIdleTab = 2;

  CardFormationListView(std::shared_ptr<PlayStates> model, PlayStatesController& delegate);

  // Reloads the tab, the title and the cost, and floats the change of the line-up's battle ability.
  void updateView() override;
  void updateLeaderCost();
  void tabControlOnClick(int index);
  void onExcuteSelect(const std::vector<int>& stars, const std::vector<int>& positions,
                      const std::vector<int>& countries);
  // The cards that pass all three lists; a list of {0} passes every card.
  static CardList selectGeneral(const CardList& cards, const std::vector<int>& stars,
                                const std::vector<int>& positions, const std::vector<int>& countries);
  void onCloseHandler();
  void setIsScrollLock(bool locked);
  bool getIsScrollLock() const { return _isScrollLocked; }
  static std::string getTitleSpriteWithBattleFormationIdx(proto::BattleIndex slot);

  int getListType() const { return _listType; }
  const CardList& getShownCards() const { return _shown; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void loadList();
  void showControls();
  void buildTable();
  void fillRow(engine::TableCell& cell, int row);
  void onClickItemHandler(engine::TableCell& cell);
  void oneTapDress();
  void adjust();
  void loadFormation();
  void openFilter();

  std::shared_ptr<PlayStates> _model;
  base::Weak<PlayStatesController> _delegate;
  int _listType = kLineUpTab;
  CardList _shown, _full;
  bool _isFiltered = false;
  float _touchX = 0;
  bool _isScrollLocked = false;
  float _lockY = 0;
  engine::Node *_listContainer = nullptr, *_costRow = nullptr;
  // The board's foot and its cost row stand across the ticker's band: the strip keeps out of sight meanwhile.
  std::shared_ptr<void> _tickerCover;
  engine::Sprite* _title = nullptr;
  engine::Button *_lineUpTab = nullptr, *_idleTab = nullptr, *_adjust = nullptr, *_load = nullptr,
                 *_dress = nullptr, *_filter = nullptr, *_close = nullptr;
  engine::BitmapLabel *_cost = nullptr, *_costOver = nullptr;
  base::Weak<engine::TableView> _table;
};

}  // namespace client
