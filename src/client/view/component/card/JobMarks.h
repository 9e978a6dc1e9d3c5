#pragma once

#include <array>

#include "engine/layout/LayoutBinding.h"

namespace client {

// The ten troop signs of a card's layout, of which one shows.
class JobMarks {
public:
  void registerWith(engine::LayoutBinding& binding) {
    for (size_t i = 0; i < kNames.size(); ++i) binding.outlet(kNames[i], _marks[i]);
  }
  void show(int troopType) const {
    for (int type = 1; engine::Node * mark : _marks) mark->setVisible(type++ == troopType);
  }

private:
  static constexpr std::array kNames{"infantry", "cavalry", "archer",      "fighter", "gongqi",
                                     "adviser",  "taoist",  "fengshuishi", "dancer",  "demolisher"};

  std::array<engine::Node*, kNames.size()> _marks{};
};

}  // namespace client
