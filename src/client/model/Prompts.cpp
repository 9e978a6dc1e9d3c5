/*
 * Spaces out floating gains, and numbers the holds on the shared spinner so that only the latest
 * hold can release it.
 */
#include "client/model/Prompts.h"

#include "client/model/item/Reward.h"

namespace client {

void Prompts::floatGains(const std::vector<GainedItem>& gains) {
  constexpr float kLineHeight = 40;
  constexpr double kInterval = 0.3;
  // The third gain, for example, starts at -120 after 0.6 seconds.
  for (int i = 0; i < std::ssize(gains); ++i) floatGain(gains[i], -kLineHeight * (i + 1), kInterval * i);
}

int Prompts::holdSpinner() {
  showSpinner();
  return ++_lastHold;
}

void Prompts::releaseSpinner(int hold) {
  if (hold != 0 && hold == _lastHold) hideSpinner();
}

}  // namespace client
