#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The gifts that come one a day: a new player's seven surprises, and those of a running festival.
class DayGifts : public Feature {
public:
  explicit DayGifts(Game& game);

  // Each day on which the player comes offers one more surprise.
  void onNewDay(Player& player) override;

private:
  void claimSurprise(Request& request, const proto::QueryDrawCardRebateC2S& message);
  void claimFestivalGift(Request& request, const proto::FestivalGiftQueryC2S&);
};

}  // namespace standin
