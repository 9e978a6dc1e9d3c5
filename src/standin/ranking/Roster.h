#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Founds the made-up players who people a new server. They are ordinary players whom nobody logs in as.
class Roster : public Feature {
public:
  using Feature::Feature;

  void onStart() override;
};

}  // namespace standin
