#pragma once

#include "client/model/item/Reward.h"

namespace client {

// Floats what a claim brought, one gain after another from the middle of the screen down, with the sound
// of things gained.
void floatLivenessGains(const GainedItems& gains);

}  // namespace client
