/*
 * Plays a skill from the caster's line and optional cut-in through the cast, the targets'
 * suffering, pushes and extra effects to the numbers. Timing comes from the skill's effect row,
 * and `TimeOwed` carries what the short pauses leave of the animations. Pushes are awaited before
 * damage is shown, so the numbers appear on cards that already stand on their new cells.
 */
#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/Prompts.h"
#include "client/model/battle/Troops.h"
#include "client/model/battle/event/BattleEvents.h"
#include "client/model/battle/event/Blows.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"

namespace client {
using engine::Task;
namespace {

constexpr int kNoWall = -1;
constexpr double kAfterSkillPause = 0.2;

// All zeros for a skill whose rows are missing.
const cfg::SkillEffectConfig& effectOf(int skillId) {
  // Two steps: the skill's row names its effect row. Callers can read the result without a null
  // check, since a failure at either step gives protobuf's shared default instance.
  const auto* skill = AllConfig::cardskill().find(skillId);
  const auto* effect = skill ? AllConfig::skilleffect().find(skill->skill_effect_id()) : nullptr;
  return effect ? *effect : cfg::SkillEffectConfig::default_instance();
}

// A count of 0, as from a missing row, becomes 1, while 3 stays 3. It is read from the hit's own
// skill, which need not be the event's.
int hitCountOf(const proto::BattleHit& hit) { return std::max(effectOf(hit.skill_id()).damage_times(), 1); }

bool hasCutIn(const BattleCard& card) {
  const auto* unit = AllConfig::unit().find(card.getInfoId());
  return card.getIsPrimary() && unit && unit->unit_show() > 0;
}

// Gives the length of the last target's animation.
double suffer(const EventStage& stage, const proto::CardSkillEvent& event, const cfg::CardSkillConfig& skill,
              TimeOwed& owed) {
  double latest = 0;
  for (const int index : event.target()) {
    if (const auto card = stage.card(index)) {
      card->view.update();
      latest = owed.follow(card->view.playSufferSkill(skill));
    }
  }
  // Tested before the lookup, which would otherwise log a warning for each skill that touches no
  // wall. A wall that is found counts as the last target, so its length is the one returned.
  if (event.wall_group() == kNoWall) return latest;
  const auto wall = stage.wall(event.wall_group());
  return wall ? owed.follow(wall->view.playSufferSkill(skill)) : latest;
}

Task<> push(const EventStage& stage, const proto::CardSkillEvent::Push& move) {
  const auto card = stage.card(move.target());
  if (!card || !stage.hasCell(move.from()) || !stage.hasCell(move.to())) co_return;
  // The model moves first and the view follows. The caller awaits one push before it starts the
  // next.
  card->model.setPos(move.to());
  co_await card->view.playShift(move.from(), move.to());
  card->view.playFieldEffect();
}

void hitWall(const EventStage& stage, const proto::BattleHit& hit) {
  const auto wall = stage.wall(hit.target());
  if (!wall) return;
  wall->view.playOnDamage(hit.damage(), damageTypeOf(hit), hitCountOf(hit));
  wall->model.setHp(hit.final_hp());
  wall->view.updateWallView();
}

// A miss owes its own animation and always counts as one hit. A cure shows its number without a
// shake and owes nothing, and other damage owes the shake.
void hitCard(const EventStage& stage, const proto::BattleHit& hit, TimeOwed& owed) {
  const auto card = stage.card(hit.target());
  if (!card) return;
  const PbDamageType type = damageTypeOf(hit);
  if (type == PbDamageType::DamageMiss) {
    owed.follow(card->view.playMiss());
    card->view.playOnDamage(hit.damage(), type, 1);
  } else {
    card->view.playOnDamage(hit.damage(), type, hitCountOf(hit));
    if (type != PbDamageType::DamageCure) owed.follow(card->view.shake());
  }
  stage.showHp(*card, hit.final_hp());
}

}  // namespace

Task<> execute(const EventStage& stage, const proto::CardSkillEvent& event) {
  const auto caster = stage.card(event.attacker());
  if (!caster) co_return;
  CardActor& view = caster->view;
  co_await stage.screen.cameraMove(caster->model);
  co_await speakOnce(view, BattleConfig::ActionTypeUseSkill);
  view.update();

  const auto* skill = AllConfig::cardskill().find(event.skill_id());
  // The camera move and the line have played by now, but nothing after them can run without the
  // skill's row.
  if (!skill) co_return base::log::warning("An event names skill {}, which has no row", event.skill_id());
  const auto& effect = effectOf(event.skill_id());
  // The cut-in is waited out in full before the cast, so it never enters the time owed.
  if (hasCutIn(caster->model)) co_await view.wait(view.playPreUseSkill(*skill));

  TimeOwed owed;
  const double cast = co_await view.playUseSkill(*skill);
  owed.follow(cast);
  // For a cast of 1.2 s, an effect time of 400 ms waits 0.4 s and leaves 0.8 s owed. A time of 0
  // or of 1500 ms does not fall inside the cast, so half of it, 0.6 s, is waited.
  co_await view.wait(owed.spend(pauseWithin(cast, effect.selft_effect_time(), cast / 2)));

  if (const char* sound = BattleSkillHitSfx(static_cast<BattleSkillHitType>(effect.sound_effect())))
    prompts().playSound(sound);
  const double suffering = suffer(stage, event, *skill, owed);
  // With no target on the field `suffering` is 0, and so is this pause.
  co_await view.wait(owed.spend(pauseWithin(suffering, effect.target_effect_time(), suffering / 2)));

  for (const auto& move : event.move()) co_await push(stage, move);
  co_await showExtraEffects(stage, event.effect());
  if (effect.is_shake() == 1) stage.screen.shake();
  for (const auto& hit : event.skill_damage()) {
    if (hit.is_attack_wall())
      hitWall(stage, hit);
    else
      hitCard(stage, hit, owed);
  }
  base::log::debug("duration:{:f}", owed.left());
  // The extra pause comes on top of what is owed, so it is kept even when nothing is left.
  co_await view.wait(owed.left() + kAfterSkillPause);
}

}  // namespace client
