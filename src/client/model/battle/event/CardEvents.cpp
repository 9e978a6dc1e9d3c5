/*
 * Plays the card events other than attacks and skills: turns, moves, life and death, damage,
 * status, changed values, combined skills and dropped items. Handlers that look up a card end
 * quietly when it is not on the field. Where a record brings a new position or new hit points, the
 * model is written before the animation is awaited, so the battle can be ahead of the screen.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "client/model/Prompts.h"
#include "client/model/battle/Troops.h"
#include "client/model/battle/event/BattleEvents.h"
#include "client/model/battle/event/Blows.h"

namespace client {
using engine::Task;

Task<> execute(const EventStage& stage, const proto::CardTurnEvent& event) {
  const auto card = stage.card(event.card_index());
  if (!card) co_return;
  co_await speakOnce(card->view, BattleConfig::ActionTypeEnterTurn);
  co_await card->view.execEnterTurnEvent();

  // The frame changes hands after the entry effects, so the previous card keeps it until then. A
  // card that takes two turns in a row is not hidden in between.
  CardActor* previous = stage.screen.getLastCardView();
  if (previous && previous != &card->view) previous->hideOutFrame();
  card->view.showOutFrame();
  stage.screen.setLastCardView(&card->view);
  // Protobuf reads an unset number as 0, so 0 leaves the round on the screen as it is.
  if (event.cur_round() != 0) stage.screen.updateRound(event.cur_round());
}

Task<> execute(const EventStage& stage, const proto::CardMoveEvent& event) {
  const auto card = stage.card(event.card_index());
  // Both cells are checked before anything is written, so a record with an unknown cell leaves the
  // card where it was.
  if (!card || !stage.hasCell(event.from()) || !stage.hasCell(event.to())) co_return;
  card->model.setPos(event.to());
  stage.screen.cameraReset();
  // Puts the view on the recorded starting cell, wherever it stood before, so that the animation
  // begins there.
  card->view.standOn(event.from());
  if (event.move_effect() != 0) {
    co_await card->view.playClash(event.from(), event.to());
  } else {
    prompts().playSound(PbTroopMoveSfx(card->model.getType()));
    co_await card->view.playMove(event.from(), event.to());
  }
  card->view.playFieldEffect();
}

Task<> execute(const EventStage& stage, const proto::CardAliveEvent& event) {
  const auto card = stage.card(event.card_index());
  if (!card) co_return;
  co_await card->view.execAlivekEvent(event);

  // Just a primary card's fate shows on its side, which is the card's original group even if it
  // has changed group. A card that can revive does not count as fallen. When both conditions below
  // hold, the animation plays twice, one after the other.
  if (card->model.getIsPrimary()) {
    const BattleSide side = card->model.getOriginalGroup();
    const bool hasFallen = event.state() == proto::CardAliveEvent::CardAliveStateDead && !event.canrevive();
    if (hasFallen && event.isdowngroupangry()) co_await stage.screen.showAngryLow(side);
    if (event.ischangegroup()) co_await stage.screen.showAngryLow(side);
  }
  if (event.isghost() == 1) card->view.showAsGhost();
}

Task<> execute(const EventStage& stage, const proto::CardSkillDamageEvent& event) {
  const auto kind = static_cast<PbTargetType>(event.target_type());
  if (kind == PbTargetType::TargetCard) {
    const auto card = stage.card(event.target());
    if (!card) co_return;
    // Writes the hit points without refreshing the card's view, which receives the whole event in
    // the next step.
    stage.setHp(card->model, event.final_hp());
    co_await card->view.execSkillDamageEvent(event);
  } else if (kind == PbTargetType::TargetWall) {
    const auto wall = stage.wall(event.target());
    if (!wall) co_return;
    wall->model.setHp(event.final_hp());
    wall->view.execSkillDamageEvent(event);
  } else {
    // A missing target is merely logged and skipped, but an unknown kind of target throws.
    throw std::runtime_error(fmt::format("Invalid target type:{}", event.target_type()));
  }
}

Task<> execute(const EventStage& stage, const proto::CardSkillStatusEvent& event) {
  if (const auto card = stage.card(event.target())) card->view.execChangeStatusEvent(event);
  // Nothing is awaited here, so this statement is what makes the function a coroutine.
  co_return;
}

Task<> execute(const EventStage& stage, const proto::CardEffectEvent& event) {
  const auto card = stage.card(event.card_index());
  if (card) co_await card->view.playExtraEffect(static_cast<PbExtraEffectId>(event.skill_effect_id()));
}

Task<> execute(const EventStage& stage, const proto::CardChangeValueEvent& event) {
  const auto card = stage.card(event.card_index());
  if (!card) co_return;
  card->model.onChangeValue(event);
  card->view.updateCardView();
}

Task<> execute(const EventStage& stage, const proto::CardCombineSkillEvent& event) {
  // Passes on the screen's own task instead of wrapping it in another coroutine.
  return stage.screen.execCombineSkillEvent(event);
}

Task<> execute(const EventStage& stage, const proto::CardDropItemEvent& event) {
  if (!stage.hasCell(event.drop_item_pos())) co_return;
  co_await stage.screen.playDropItem(event.drop_item_pos());
  // The count goes up after the drop has played. The screen then reads it back from the battle, so
  // the two agree.
  stage.battle.setDropCount(stage.battle.getDropCount() + 1);
  stage.screen.updateDropCount(stage.battle.getDropCount());
}

}  // namespace client
