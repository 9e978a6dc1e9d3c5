#pragma once

#include "client/model/battle/event/EventStage.h"
#include "protocol/battle_event.pb.h"

// What attacks and skills have in common.
namespace client {

// The time that an event still owes its longest animation.
class TimeOwed {
public:
  // An animation of that length has started. Gives the length back.
  double follow(double seconds) {
    _seconds = gt_time(_seconds, seconds);
    return seconds;
  }
  // That much is about to be waited. Gives it back.
  double spend(double seconds) {
    _seconds = gt_time(_seconds - seconds, 0);
    return seconds;
  }
  double left() const { return _seconds; }

private:
  double _seconds = 0;
};

// A table's delay holds when it falls inside the animation.
constexpr double pauseWithin(double animation, int delayMs, double otherwise) {
  const double delay = delayMs / 1000.0;
  return delay > 0 && delay < animation ? delay : otherwise;
}

inline PbDamageType damageTypeOf(const proto::BattleHit& hit) {
  return static_cast<PbDamageType>(hit.damage_type());
}

// The card's lines for its first action of that kind.
engine::Task<> speakOnce(CardActor& view, BattleConfig::ActionType action);
engine::Task<> showExtraEffects(const EventStage& stage,
                                const google::protobuf::RepeatedPtrField<proto::BattleExtraEffect>& effects);

}  // namespace client
