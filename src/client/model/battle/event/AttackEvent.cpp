/*
 * Plays an ordinary or forced melee attack, from the camera move and the attacker's line through
 * both animations to the numbers, extra effects and triggered damage. The pauses between the steps
 * can be shorter than the animations; `TimeOwed` carries what remains, and the last wait pays it
 * off. Hit points are taken from the record's final values and are not calculated here. A hit
 * whose target is not on the field is left out while the others go on.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/Prompts.h"
#include "client/model/battle/Troops.h"
#include "client/model/battle/event/BattleEvents.h"
#include "client/model/battle/event/Blows.h"

namespace client {
using engine::Task;
namespace {

// From the attacker's animation to the targets', and from theirs to the numbers, unless the troop has its
// own.
constexpr double kAttackerPause = 0.15;
constexpr double kTargetPause = 0.2;

const TroopAnimation& animationOf(PbTroopType troop, PbAttackType kind) {
  // Asks the config table before the built-in one, so a type without a config row fails with its
  // number in the message.
  if (!AllConfig::unittype().contains(static_cast<int>(troop)))
    throw std::runtime_error(fmt::format("Invalid unitTypeConfig,type:{}", static_cast<int>(troop)));
  return PbTroopAnim(troop, kind);
}

// The view on which the blow is about to land, or null.
BattleActor* aimAt(const EventStage& stage, const proto::BattleHit& hit) {
  // The meaning of `target` depends on this flag: a side for a wall, a card index otherwise.
  if (hit.is_attack_wall()) {
    const auto wall = stage.wall(hit.target());
    return wall ? &wall->view : nullptr;
  }
  const auto card = stage.card(hit.target());
  if (!card) return nullptr;
  card->view.update();
  return &card->view;
}

// A miss shows no number on a wall, but the record's hit points are still written. Nothing here
// adds to the time owed.
void hitWall(const EventStage& stage, const proto::BattleHit& hit) {
  const auto wall = stage.wall(hit.target());
  if (!wall) return;
  if (damageTypeOf(hit) != PbDamageType::DamageMiss)
    wall->view.playOnDamage(hit.damage(), damageTypeOf(hit), 1);
  wall->model.setHp(hit.final_hp());
  wall->view.updateWallView();
}

// Either the miss or the shake starts, and its length is added to the time owed so that the
// event's last wait covers it. The number is shown for a miss too, unlike on a wall.
void hitCard(const EventStage& stage, const proto::BattleHit& hit, TimeOwed& owed) {
  const auto card = stage.card(hit.target());
  if (!card) return;
  owed.follow(damageTypeOf(hit) == PbDamageType::DamageMiss ? card->view.playMiss() : card->view.shake());
  card->view.playOnDamage(hit.damage(), damageTypeOf(hit), 1);
  stage.showHp(*card, hit.final_hp());
}

// Shows damage without a shake and without owing any time. A miss is passed over entirely, its
// final hit points included.
void showTriggeredDamage(const EventStage& stage, const proto::BattleHit& hit) {
  const auto card = stage.card(hit.target());
  if (!card || damageTypeOf(hit) == PbDamageType::DamageMiss) return;
  card->view.playOnDamage(hit.damage(), damageTypeOf(hit), 1);
  stage.showHp(*card, hit.final_hp());
}

}  // namespace

Task<> execute(const EventStage& stage, const proto::CardAttackEvent& event) {
  const auto attacker = stage.card(event.attacker());
  // Without an attacker the whole event is skipped, so none of its hits reach the battle either.
  if (!attacker) co_return;
  CardActor& view = attacker->view;
  co_await stage.screen.cameraMove(attacker->model);
  co_await speakOnce(view, BattleConfig::ActionTypeNormalAttack);

  const bool isMelee = event.is_force_melee();
  const auto kind = isMelee ? PbAttackType::AttackForceMelee : PbAttackType::AttackNormal;
  const TroopAnimation& animation = animationOf(attacker->model.getType(), kind);
  prompts().playSound(PbTroopAttackSfx(attacker->model.getType(), kind));

  TimeOwed owed;
  double latest = owed.follow(view.playAttackSrc(isMelee));
  // With an attacker's animation of 1.0 s and a delay of 433 ms, this waits 0.433 s and still owes
  // 0.567 s. A delay of 0, or one that reaches past the animation, gives 0.15 s instead.
  co_await view.wait(owed.spend(pauseWithin(latest, animation.src.delay, kAttackerPause)));

  // The targets' animations start together, without a wait between them. `latest` ends as the
  // length of the last one started, or stays the attacker's when no target was found.
  for (const auto& hit : event.sub_attack()) {
    if (BattleActor* target = aimAt(stage, hit))
      latest = owed.follow(target->playAttackDst(attacker->model, isMelee));
  }
  co_await view.wait(owed.spend(pauseWithin(latest, animation.dst.delay, kTargetPause)));

  // A second pass over the same hits, so that the numbers appear together after the pause and not
  // one by one as the animations start.
  for (const auto& hit : event.sub_attack()) {
    if (hit.is_attack_wall())
      hitWall(stage, hit);
    else
      hitCard(stage, hit, owed);
  }
  co_await showExtraEffects(stage, event.effect());
  for (const auto& hit : event.skill_damage()) showTriggeredDamage(stage, hit);
  base::log::debug("duration:{:f}", owed.left());
  co_await view.wait(owed.left());
}

}  // namespace client
