#pragma once

#include <optional>
#include <vector>

#include "client/model/formation/BattleFormation.h"
#include "client/view/battle/board/BattleGrid.h"
#include "client/view/component/popup/ModalPopup.h"

namespace client {

// Lets the player pick another of the saved formations.
class BattleFormationListView : public ModalPopup {
public:
  static constexpr int kDim = 190;
  // Above the editor, which lies at the same place of the battle screen when it opens there.
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = battle_z::kFormationPopup;

  struct Options {
    // Whether an attack slot that is picked becomes the current one.
    bool isAttack = true;
    std::optional<BattleIndex> slotInUse = {};
    // Before a fight, where an empty slot is refused.
    bool isFastSwitchInBattle = false;
    // There a slot becomes current only when it is saved.
    bool isForPopupEditor = false;
    bool offersDefence = false;
  };
  using OnPick = base::Callback<void(BattleIndex)>;

  BattleFormationListView(const Options& options, OnPick onPick);

private:
  void listSlots();
  void pick(BattleIndex slot);
  void makeCurrent(BattleIndex slot) const;

  Options _options;
  OnPick _onPick;
  std::vector<BattleIndex> _slots;
};

}  // namespace client
