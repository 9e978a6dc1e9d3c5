/*
 * Packs what happens in a fight into protobuf messages and appends them to the record in the order
 * of the calls. The methods change no fighter or wall: callers change the state themselves and
 * pass the outcome, so the place of a call among the others decides when the event appears.
 */
#include "standin/battle/sim/Chronicle.h"

#include "protocol/battle.pb.h"

namespace standin::sim {

void Chronicle::write(EventType type, const google::protobuf::Message& event) {
  // The serialized bytes don't say which message they hold, so the type must match the message
  // given with it.
  auto& entry = *_record.add_events();
  entry.set_type(static_cast<int>(type));
  entry.set_event_info(event.SerializeAsString());
}

void Chronicle::turn(int card, int round) {
  proto::CardTurnEvent event;
  event.set_card_index(card);
  event.set_cur_round(round);
  write(EventType::Turn, event);
}

void Chronicle::move(int card, int from, int to) {
  proto::CardMoveEvent event;
  event.set_card_index(card);
  event.set_from(from);
  event.set_to(to);
  write(EventType::Move, event);
}

void Chronicle::fall(int card, bool isLeader) {
  proto::CardAliveEvent event;
  event.set_card_index(card);
  event.set_state(event.CardAliveStateDead);
  // Only flags the leader's fall; the followers' loss of rage comes as separate value changes from
  // Field.
  event.set_isdowngroupangry(isLeader);
  write(EventType::Alive, event);
}

void Chronicle::chest(int cell) {
  proto::CardDropItemEvent event;
  event.set_drop_item_pos(cell);
  write(EventType::Drop, event);
}

void Chronicle::sign(int card, Sign sign) {
  proto::CardEffectEvent event;
  event.set_card_index(card);
  event.set_skill_effect_id(static_cast<int>(sign));
  write(EventType::Effect, event);
}

// The value is the new one, not the difference: rage going from 50 to 20 is written as 20.
void Chronicle::change(int card, proto::BattleChange::Type what, int64_t value) {
  proto::CardChangeValueEvent event;
  event.set_card_index(card);
  event.set_change_type(what);
  event.set_change_value(value);
  write(EventType::ChangeValue, event);
}

// Serves wall arrows and lasting statuses as well as skills. The amount may exceed what the target
// had left.
void Chronicle::damage(int card, int64_t amount, int64_t hpLeft) {
  proto::CardSkillDamageEvent event;
  event.set_target(card);
  event.set_damage(amount);
  event.set_final_hp(hpLeft);
  write(EventType::SkillDamage, event);
}

void Chronicle::status(int card, int status, bool isAdded) {
  proto::CardSkillStatusEvent event;
  event.set_target(card);
  event.set_status_id(status);
  event.set_action(isAdded ? event.Add : event.Remove);
  write(EventType::Status, event);
}

// Shares its message and event type with status, but fills in the property instead of a status id.
void Chronicle::propertyRaised(int card, Property property) {
  proto::CardSkillStatusEvent event;
  event.set_target(card);
  event.set_action(event.Add);
  event.set_property_id(static_cast<int>(property));
  event.set_property_type(1);
  write(EventType::Status, event);
}

void Chronicle::bond(Side side, int skill) {
  proto::CardCombineSkillEvent event;
  event.set_group(side);
  event.set_skill_id(skill);
  write(EventType::CombinedSkill, event);
}

void Chronicle::wallChange(Side side, proto::BattleChange::Type what, int64_t value) {
  proto::WallChangeValueEvent event;
  event.set_wall_group(side);
  event.set_change_type(what);
  event.set_change_value(value);
  write(EventType::WallChangeValue, event);
}

void Chronicle::wallMended(Side side, int64_t amount, int64_t hpLeft) {
  proto::WallBeCureEvent event;
  event.set_wall_group(side);
  event.set_be_cure_hp(amount);
  event.set_final_hp(hpLeft);
  write(EventType::WallCure, event);
}

// Carries no hit points; Field::breakWall first writes the change to 0 if any were left.
void Chronicle::wallBroken(Side side) {
  proto::WallBrokenEvent event;
  event.set_wall_group(side);
  write(EventType::WallBroken, event);
}

}  // namespace standin::sim
