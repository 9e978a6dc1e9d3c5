/*
 * Moves a token from one point to another in the gait of its troop type, with its effect layer and
 * a trail. Each gait builds two actions from the same duration, one for the token and one for the
 * layer. play starts the layer's action and the trail, then waits for the token's action alone.
 */
#include "client/view/battle/effect/BattleCardMoveEffect.h"

#include "client/view/battle/effect/EffectLayer.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/effect/TroopTraits.h"
#include "client/view/battle/token/BattleCardView.h"
#include "engine/action/Actions.h"

namespace client::BattleCardMoveEffect {
using namespace engine;
namespace {

// A march of base 0.5 comes to 0.425 before paced is applied.
constexpr double kHaste = 0.85;

// What the token does, and what its effect layer does meanwhile.
struct Motion {
  Action token;
  Action effects;
};

struct Gait {
  double base;
  Motion (*motion)(double d, Vec2 from, Vec2 to);
};

Action glide(double d, Vec2 to) { return easeSineInOut(moveTo(d, to)); }

// The scale reaches its peak or low at half time and is back at 1 on arrival.
Action stride(double d, Vec2 to, float scale) {
  return spawn(glide(d, to), sequence(easeIn(scaleTo(d / 2, scale), 0.5), easeIn(scaleTo(d / 2, 1), 0.5)));
}

Motion march(double d, Vec2, Vec2 to) { return {stride(d, to, 0.618f), glide(d, to)}; }

// Horses only go straight ahead.
Motion gallop(double d, Vec2 from, Vec2 to) {
  constexpr float kLeap = 1.28f;
  // The sideways part of the target is dropped: from (10, 0) to (30, 100) ends at (10, 100).
  const Vec2 halfway{from.x, (from.y + to.y) / 2}, end{from.x, to.y};
  return {sequence(stride(d / 2, halfway, kLeap), stride(d / 2, end, kLeap)),
          sequence(glide(d / 2, halfway), glide(d / 2, end))};
}

Motion sway(double d, Vec2, Vec2 to) {
  // The turns take a third each and end at 0, so the token arrives upright.
  return {spawn(moveTo(d, to), sequence(rotateTo(d / 3, 10), rotateTo(d / 3, -10), rotateTo(d / 3, 0))),
          glide(d / 3, to)};
}

Motion blink(double d, Vec2, Vec2 to) {
  // The shares 0.2, 0.6 and 0.2 fill the time. The token changes place while hidden, and its
  // effects follow at the end.
  return {sequence(scaleTo(0.2 * d, 0.3f, 1), hideSelf(), delay(0.6 * d), placeAt(to), showSelf(),
                   scaleTo(0.2 * d, 1, 1)),
          sequence(delay(d), placeAt(to))};
}

Motion roll(double d, Vec2, Vec2 to) {
  return {sequence(scaleTo(0.1 * d, 1.1f), easeOut(moveTo(0.8 * d, to), 0.9), scaleTo(0.1 * d, 1)),
          glide(d, to)};
}

constexpr Gait kMarch{0.5, march}, kGallop{0.6, gallop}, kSway{0.5, sway}, kBlink{0.5, blink},
    kRoll{0.9, roll};
// By troop type, from 1.
constexpr std::array kGaits{kMarch, kGallop, kMarch, kMarch, kGallop, kBlink, kBlink, kBlink, kSway, kRoll};

}  // namespace

Task<double> play(BattleCardView& token, Vec2 from, Vec2 to) {
  // Type 1 is index 0. Type 0 wraps round to a huge index, so at() throws for it as it does for
  // types above 10.
  const Gait& gait = kGaits.at(static_cast<size_t>(token.getData()->getType()) - 1);
  const double seconds = paced(gait.base * kHaste);
  const Motion motion = gait.motion(seconds, from, to);
  token.getEffectLayer().run(motion.effects);
  troop_traits::leaveTrail(*token.parent(), token.getData()->getType(), from, to, seconds);
  // Waiting for the action itself, so that the next move cannot stop it a frame short of its end.
  co_await token.play(motion.token);
  co_return seconds;
}

}  // namespace client::BattleCardMoveEffect
