#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

// Maps even progress from 0 to 1 onto eased progress.
using Curve = std::function<double(double)>;

namespace curve {

inline constexpr double kElasticPeriod = 0.3;

// t to the power `rate`; `rateOut` takes the power 1 / `rate`.
Curve rateIn(double rate);
Curve rateOut(double rate);
Curve rateInOut(double rate);
Curve elasticIn(double period = kElasticPeriod);
Curve elasticOut(double period = kElasticPeriod);
Curve elasticInOut(double period = kElasticPeriod);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

}  // namespace curve

// Any action that ends can be eased, sequences and spawns too.
Action ease(Action action, Curve curve);
Action easeIn(Action action, double rate);
Action easeOut(Action action, double rate);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialOut(Action action);
Action easeElasticIn(Action action, double period = curve::kElasticPeriod);
Action easeElasticOut(Action action, double period = curve::kElasticPeriod);
Action easeBounceOut(Action action);

}  // namespace engine
