#pragma once

#include <functional>

#include "base/Owner.h"

namespace client {

class ScenarioStage;

// For a stage without tries left: asks whether to buy one, or says why none is sold. A try without a price is
// passed over in silence.
void askToBuyTry(const ScenarioStage& stage, base::Owner& asker, std::function<void(int price)> onConfirm);

}  // namespace client
