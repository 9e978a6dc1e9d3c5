#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The daily gifts of a timed VIP: one a day while the VIP lasts, each the day after the last one given in a
// cycle of seven, whatever the calendar.
class VipGifts : public Feature {
public:
  explicit VipGifts(Game& game);

private:
  void claim(Request& request, const proto::AskForVipGift&);
};

}  // namespace standin
