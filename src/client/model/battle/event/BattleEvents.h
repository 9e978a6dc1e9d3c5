#pragma once

#include <string>

#include "client/model/battle/event/EventStage.h"

// The fifteen kinds of event. Each starts its animations in a fixed order, waits for some of them, and writes
// the record's values into the battle; its task ends with its last wait.
namespace client {

// Bytes that do not decode are logged and skipped. Throws for an unknown code.
engine::Task<> executeEvent(const EventStage& stage, int code, const std::string& bytes);

engine::Task<> execute(const EventStage& stage, const proto::CardAttackEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardSkillEvent& event);

engine::Task<> execute(const EventStage& stage, const proto::CardTurnEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardMoveEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardAliveEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardSkillDamageEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardSkillStatusEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardEffectEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardChangeValueEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardCombineSkillEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::CardDropItemEvent& event);

engine::Task<> execute(const EventStage& stage, const proto::WallAttackEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::WallBeCureEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::WallChangeValueEvent& event);
engine::Task<> execute(const EventStage& stage, const proto::WallBrokenEvent& event);

}  // namespace client
