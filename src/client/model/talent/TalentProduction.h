#pragma once

#include <cstdint>
#include <optional>

#include "client/model/talent/TalentEvent.h"
#include "engine/core/Scheduler.h"

namespace client {

// The pile of talent points that waits to be collected.
struct TalentProduct {
  int64_t shown;
  int64_t raw;  // Neither capped nor kept from going negative.
  bool isFull;
  bool isBankFull;
};

// Announces the pile each time it has grown by a point.
class TalentProduction : public base::Owner {
public:
  explicit TalentProduction(TalentEvent<int64_t>& changed);

  // Nothing while there is no player.
  static std::optional<TalentProduct> current();
  void restart();

private:
  TalentEvent<int64_t>& _changed;
  engine::Timer _timer;
};

}  // namespace client
