/*
 * Holds the waits that attacks and skills share: a card's first line of dialogue and the extra
 * effects.
 */
#include "client/model/battle/event/Blows.h"

namespace client {
using engine::Task;

Task<> speakOnce(CardActor& view, BattleConfig::ActionType action) {
  if (!view.getIsPlayedDialogueByActionType(action)) co_await view.playActionDialogue(action);
}

Task<> showExtraEffects(const EventStage& stage,
                        const google::protobuf::RepeatedPtrField<proto::BattleExtraEffect>& effects) {
  // Each effect is awaited before the next begins, so they play in the record's order.
  for (const auto& effect : effects) {
    const auto target = stage.card(effect.target());
    if (target) co_await target->view.playExtraEffect(static_cast<PbExtraEffectId>(effect.skill_effect_id()));
  }
}

}  // namespace client
