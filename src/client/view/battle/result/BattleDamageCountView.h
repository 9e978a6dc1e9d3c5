#pragma once

#include <memory>
#include <vector>

#include "client/model/battle/BattleCard.h"
#include "client/view/battle/board/BattleGrid.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class TableView;
}  // namespace engine

namespace client {

// The damage that each card of a battle dealt or took. After a review it is also the way out of the battle.
class BattleDamageCountView : public ModalPopup {
public:
  static constexpr int kDim = 185;
  // On the battle screen, above its buttons and the result sheet; it appears at once.
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = battle_z::kDialogue;
  static constexpr float kGrowFrom = kFullSize;

  explicit BattleDamageCountView(std::shared_ptr<const proto::NormalBattleResult> record,
                                 bool isReview = false, bool isLocalFight = false);

private:
  enum class Tab { DamageOut, DamageBear };

  void selectTab(Tab tab);
  void buildList();
  void fillRow(engine::Node& row, size_t index) const;
  int64_t damageOf(const BattleCard& card) const;
  void replayHandler();
  void leaveReview() const;

  std::shared_ptr<const proto::NormalBattleResult> _record;
  bool _isLocalFight;
  std::vector<BattleCardPtr> _ownCards;
  std::vector<BattleCardPtr> _enemyCards;
  Tab _tab = Tab::DamageOut;
  int64_t _largest = 0;
  engine::TableView* _list = nullptr;
  engine::Node* _titleDamageOut = nullptr;
  engine::Node* _titleDamageBear = nullptr;
  engine::Button* _btnDamageOut = nullptr;
  engine::Button* _btnDamageBear = nullptr;
};

}  // namespace client
