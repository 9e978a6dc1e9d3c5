/*
 * Turns an event's code and its raw bytes into a decoded record and plays it. The code picks an
 * instance of one template from a table; that instance parses its own record type and awaits the
 * `execute` overload for it.
 */
#include "client/model/battle/event/BattleEvents.h"

#include <fmt/core.h>

#include <iterator>
#include <stdexcept>

#include "base/Log.h"
#include "protocol/battle_event.pb.h"

namespace client {
using engine::Task;
namespace {

template <class Record>
Task<> decodeAndExecute(const EventStage& stage, const std::string& bytes) {
  // The record lives in this coroutine's frame, because `execute` takes it by reference and goes
  // on reading it after its waits.
  Record event;
  const std::string& name = Record::descriptor()->name();
  if (!event.ParseFromString(bytes)) co_return base::log::warning("Skipped a {} that does not decode", name);
  base::log::debug("{}:execute {}", name, event.ShortDebugString());
  co_await execute(stage, event);
}

// In the order of PbEventType.
constexpr Task<> (*kEventKinds[])(const EventStage&, const std::string&) = {
    decodeAndExecute<proto::CardMoveEvent>,        decodeAndExecute<proto::CardAttackEvent>,
    decodeAndExecute<proto::CardAliveEvent>,       decodeAndExecute<proto::WallBrokenEvent>,
    decodeAndExecute<proto::CardSkillEvent>,       decodeAndExecute<proto::CardSkillDamageEvent>,
    decodeAndExecute<proto::CardSkillStatusEvent>, decodeAndExecute<proto::CardDropItemEvent>,
    decodeAndExecute<proto::CardTurnEvent>,        decodeAndExecute<proto::CardCombineSkillEvent>,
    decodeAndExecute<proto::CardEffectEvent>,      decodeAndExecute<proto::CardChangeValueEvent>,
    decodeAndExecute<proto::WallBeCureEvent>,      decodeAndExecute<proto::WallChangeValueEvent>,
    decodeAndExecute<proto::WallAttackEvent>,
};
// Stops the build when an event type is added at the end without a row. It compares just the
// count, so two rows in the wrong order would pass.
static_assert(std::size(kEventKinds) == static_cast<size_t>(PbEventType::EventTypeWallAttack) + 1);

}  // namespace

// Not a coroutine itself, so an unknown code throws at the call and not at the await. The stage
// must outlive the returned task, which keeps a reference to it.
Task<> executeEvent(const EventStage& stage, int code, const std::string& bytes) {
  if (code < 0 || code >= std::ssize(kEventKinds))
    throw std::runtime_error(fmt::format("Unknown event:{}", code));
  return kEventKinds[code](stage, bytes);
}

}  // namespace client
