#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The players' mines. Each is kept as the part `proto::InteractPlayerBase`.
class Mines : public Feature {
public:
  explicit Mines(Game& game);

  void onCreate(Player& player) override;

private:
  void query(Request& request, const proto::InteractQueryDataC2S& message);
};

}  // namespace standin
