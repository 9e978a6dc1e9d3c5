#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The world bosses and their hours.
class Bosses : public Feature {
public:
  explicit Bosses(Game& game);

  bool isOpen(const cfg::BossInitDataConfig& boss) const;

private:
  void query(Request& request, const proto::BossQueryDataC2S&);
};

}  // namespace standin
