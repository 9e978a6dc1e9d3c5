#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/battle/CardOwnerType.h"
#include "protocol/formation_state.pb.h"
#include "schema/Messages.h"

namespace client {

class Card;

using BattleIndex = proto::BattleIndex;

// One placed card.
struct FormationEntry {
  int card = 0;
  int pos = 0;  // Cell 4 to 15, also in a defence formation.
  int leader = 0;
  CardOwnerType ownerType = CardOwnerType::Self;

  bool operator==(const FormationEntry&) const = default;
};
using Formation = std::vector<FormationEntry>;

// The guide's tip to drag the card on one cell of the open editor to another; the editor that shows it
// says so.
struct CardMoveTip {
  int fromCell = 0;
  int toCell = 0;
  bool isShown = false;
};

// The player's six saved formations. The server keeps five; the tower's lives here alone.
class BattleFormation : public base::Service<BattleFormation>, public base::Owner {
public:
  using Cards = std::vector<std::shared_ptr<Card>>;

  BattleFormation();

  static constexpr std::array<BattleIndex, 3> getAttackBattleFormationIdxs() {
    return {proto::BATTLE_INDEX_NORMAL_1, proto::BATTLE_INDEX_NORMAL_2, proto::BATTLE_INDEX_NORMAL_3};
  }
  static constexpr std::array<BattleIndex, 2> getDefendBattleFormationIdxs() {
    return {proto::BATTLE_INDEX_PVP, proto::BATTLE_INDEX_RANK_MATCH};
  }
  // The tower's slot is one too.
  static bool checkBattleFormationIdxIsAttack(BattleIndex slot);

  BattleIndex getCurrentAttackBattleFormationIdx() const { return _currentAttack; }
  // A defence slot is ignored.
  void setCurrentAttackBattleFormationIdx(BattleIndex slot);

  // Replaces the slots that the set lists.
  void update(const proto::BattleFormationSet& set);
  // Forgets everything of the previous player.
  void reset();

  // The lists are live: the tower's is edited in place.
  std::map<BattleIndex, Formation>& getAllBattleFormations() { return _slots; }
  Formation& getCardsFormationByBattleIndex(BattleIndex slot) { return _slots.at(slot); }

  // Every card that could stand in the slot, with its `pos` and `tempSelected` marks set for that slot.
  Cards getCardsByBattleFormationIdx(BattleIndex slot, CardOwnerType owner = CardOwnerType::All);
  // Those of them that do stand in it.
  Cards getBattleFormationCards(BattleIndex slot, CardOwnerType owner = CardOwnerType::All);

  // The open editor redraws from its slot.
  base::Signal<>& redrawn() { return _redrawn; }
  void updateView() { _redrawn.emit(); }

  // The two defence slots are always saved together. The slot asked for is reported once the server has
  // taken it, or at once for the tower's; the second half of a defence pair is not.
  void reqSaveBattleFormationC2S(BattleIndex slot, Formation entries);
  base::Signal<BattleIndex>& saved() { return _saved; }

  // For the guide: lets only the card on one cell of the open editor be dragged, to the other. False while
  // no editor is on screen to show it.
  bool tipCardMove(int fromCell, int toCell);
  base::Signal<CardMoveTip&>& cardMoveTipped() { return _cardMoveTipped; }

private:
  struct Save {
    BattleIndex slot;
    Formation entries;
  };

  void sendSave(BattleIndex slot, const Formation& entries);
  void onSaveResult(const proto::SaveBattleFormationResultS2C& result);

  std::map<BattleIndex, Formation> _slots;
  BattleIndex _currentAttack = proto::BATTLE_INDEX_NORMAL_1;
  Request<proto::SaveBattleFormationResultS2C> _send;
  std::optional<Save> _save;
  base::Signal<> _redrawn;
  base::Signal<BattleIndex> _saved;
  base::Signal<CardMoveTip&> _cardMoveTipped;
};

}  // namespace client
