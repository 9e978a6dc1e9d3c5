#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/model/battle/BattleCard.h"
#include "client/model/formation/BattleFormation.h"

namespace client {

// A formation while it is edited, and the rules that it must keep. A token's position is the cell that it is
// shown on, which for a defender mirrors the stored one.
class FormationDraft {
public:
  using Tokens = std::vector<BattleCardPtr>;
  // The text that tells the player why not.
  using Refusal = std::optional<std::string>;

  // The cards that could stand in the slot, the placed ones first.
  static BattleFormation::Cards candidates(BattleIndex slot, CardOwnerType owner);
  static int cardLimit();

  // Starts again from a saved slot. An entry whose card is gone is left out.
  void load(BattleIndex slot, bool isAttacker);

  const Tokens& tokens() const { return _tokens; }
  BattleCardPtr tokenOn(int cell) const;
  BattleCardPtr friendToken() const;
  CellRange ownCells() const { return _isAttacker ? kAttackerCells : kDefenderCells; }
  // A friend's card costs nothing.
  int ownCost() const;
  bool hasOwnCard() const;
  bool hasOneLeader() const;
  bool hasTwins() const;
  Formation entries() const;

  Refusal refusalToToggle(const Card& candidate) const;
  // On the first free cell.
  void place(const CardPtr& candidate);
  void remove(const Card& candidate);
  // Whoever stands there takes the token's old cell.
  void move(BattleCard& token, int cell);
  void setLeader(const BattleCard& token);

private:
  bool isTower() const { return _slot == proto::BATTLE_INDEX_BABLE; }
  int turnPos(int cell) const { return _isAttacker ? cell : mirrorCell(cell); }
  void addToken(const CardPtr& card, int cell);
  FormationEntry entryOf(const BattleCard& token) const;

  BattleIndex _slot = proto::BATTLE_INDEX_NORMAL_1;
  bool _isAttacker = true;
  Tokens _tokens;
};

}  // namespace client
