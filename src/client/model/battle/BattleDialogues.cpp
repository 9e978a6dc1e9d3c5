/*
 * Picks story lines from the dialogue table for the campaign stage that the player has not yet
 * passed. Both lookups go through linesAt, which filters by stage, kind and moment and sorts the
 * result; a card's lines are then narrowed to its own.
 */
#include "client/model/battle/BattleDialogues.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/battle/Battle.h"
#include "client/model/scenario/Scenario.h"
#include "config/campaign.pb.h"

namespace client {
namespace {

constexpr int kSpokenInBattle = 2;

DialogueLines linesAt(BattleConfig::ActionType moment) {
  const StagePtr& stage = Scenario::Instance().getUnPassedLastStage();
  if (!stage) return {};
  DialogueLines lines;
  for (const auto& row : AllConfig::dialogue()) {
    if (row.stage_id() == stage->getStageId() && row.type() == kSpokenInBattle && row.time() == moment)
      lines.push_back(&row);
  }
  // Stable, so rows with equal order keep their sequence in the table.
  std::ranges::stable_sort(lines, {}, &cfg::DialogueConfig::order);
  return lines;
}

}  // namespace

DialogueLines findActionDialogues(const Battle& battle, const BattleCard& card,
                                  BattleConfig::ActionType action) {
  if (battle.getFightType() != proto::PVE_NORMAL) return {};
  DialogueLines lines = linesAt(action);
  // Compares the side on which the card began, so one that changed sides in battle keeps its
  // lines.
  std::erase_if(lines, [&](const cfg::DialogueConfig* line) {
    return line->card_id() != card.getUnitRoot() ||
           static_cast<BattleSide>(line->side()) != card.getOriginalGroup();
  });
  return lines;
}

DialogueLines findClosingDialogues() { return linesAt(BattleConfig::ActionTypeBattleFinished); }

}  // namespace client
