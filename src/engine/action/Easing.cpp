/*
 * Bends the time fed to an action while leaving its length as it was. ease wraps the action's
 * player and hands it curve(t) * duration in place of the plain time. Several curves are made from
 * others by mirroring them or joining two halves.
 */
#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace curve {
namespace {

using std::numbers::pi;

// The first half eases in, and the second mirrors it.
double inThenOut(const Curve& in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A sine that fades out around 1. At 0 it gives 1 - 1 = 0; with period 0.3 it overshoots to about
// 1.35 at t = 0.15, and at 1 it is within 0.001 of 1.
double springBack(double t, double period) {
  return 1 + std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * pi / period);
}

}  // namespace

Curve rateIn(double rate) {
  return [rate](double t) { return std::pow(t, rate); };
}
// This is the inverse of rateIn, not its mirror: with rate 2, 0.25 gives 0.5, where the mirror
// would give 0.4375.
Curve rateOut(double rate) { return rateIn(1 / rate); }
Curve rateInOut(double rate) { return std::bind_front(inThenOut, rateIn(rate)); }

Curve elasticIn(double period) {
  return [period](double t) { return 1 - springBack(1 - t, period); };
}
Curve elasticOut(double period) {
  return [period](double t) { return springBack(t, period); };
}
Curve elasticInOut(double period) { return std::bind_front(inThenOut, elasticIn(period)); }

double sineIn(double t) { return 1 - std::cos(t * pi / 2); }
double sineOut(double t) { return std::sin(t * pi / 2); }
double sineInOut(double t) { return (1 - std::cos(t * pi)) / 2; }

double exponentialIn(double t) { return std::exp2(10 * (t - 1)); }
double exponentialOut(double t) { return 1 - exponentialIn(1 - t); }
double exponentialInOut(double t) { return inThenOut(exponentialIn, t); }

double bounceOut(double t) {
  struct Arc {
    double end, middle, floor;
  };
  // One fall and three rebounds, on a time axis of this length.
  constexpr double kSpan = 2.75;
  constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {kSpan, 2.625, 0.984375}};
  const double x = t * kSpan;
  for (const Arc& arc : kArcs) {
    // Each parabola reaches 1 at its end, where the next takes over: t = 0.5 gives x = 1.375, on
    // the second arc, and 0.015625 + 0.75 = 0.765625.
    if (x <= arc.end) return (x - arc.middle) * (x - arc.middle) + arc.floor;
  }
  return 1;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) { return inThenOut(bounceIn, t); }

}  // namespace curve

Action ease(Action action, Curve curve) {
  const double duration = action.duration();
  // A zero duration would divide by zero, and an endless one has no progress to bend.
  if (duration == 0 || duration == Action::kForever) return action;
  return {duration, [=](Action::Run& run) -> Action::Player {
            return [=, player = action.start(run)](double time) {
              const double t = time / duration;
              // Over 2 seconds with rateIn(2), time 1 becomes 0.25 * 2 = 0.5. At or beyond the
              // ends time passes unchanged, so the action finishes exactly even where a curve,
              // such as exponentialOut, stops just short of 1.
              player(t > 0 && t < 1 ? curve(t) * duration : time);
            };
          }};
}

Action easeIn(Action action, double rate) { return ease(action, curve::rateIn(rate)); }
Action easeOut(Action action, double rate) { return ease(action, curve::rateOut(rate)); }
Action easeSineOut(Action action) { return ease(action, curve::sineOut); }
Action easeSineInOut(Action action) { return ease(action, curve::sineInOut); }
Action easeExponentialOut(Action action) { return ease(action, curve::exponentialOut); }
Action easeElasticIn(Action action, double period) { return ease(action, curve::elasticIn(period)); }
Action easeElasticOut(Action action, double period) { return ease(action, curve::elasticOut(period)); }
Action easeBounceOut(Action action) { return ease(action, curve::bounceOut); }

}  // namespace engine
