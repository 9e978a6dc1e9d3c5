#pragma once

#include <optional>
#include <vector>

#include "client/model/expedition/PVPBaseData.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
class TableView;
}  // namespace engine

namespace client {

class ExpeditionView;

// A player who beat the player's defence, with the button that pays him back.
class EnemyListItem : public BaseView {
public:
  EnemyListItem(ExpeditionView& screen, float width);

  void setEnemy(const PVPBaseData& enemy);

private:
  void onAttackClickHandler();

  ExpeditionView& _screen;
  engine::Layout* _layout = nullptr;
  std::optional<PVPBaseData> _enemy;
};

// The enemies tab: the latest raider first.
class EnemyList : public BaseView {
public:
  EnemyList(ExpeditionView& screen, std::vector<PVPBaseData> enemies);

  void setEnemys(std::vector<PVPBaseData> enemies);
  const std::vector<PVPBaseData>& getEnemys() const { return _enemies; }

private:
  ExpeditionView& _screen;
  std::vector<PVPBaseData> _enemies;
  engine::TableView* _table = nullptr;
};

}  // namespace client
