#pragma once

#include "client/view/home/popup/DayGiftPopup.h"
#include "schema/Messages.h"

namespace client {

// The running festival's gifts, of which only today's can be claimed.
class FestivalGiftView : public DayGiftPopup {
public:
  FestivalGiftView();

  void fetchBonus(int index) override;

private:
  FetchState fetchStateOf(int index) const override;
  bool checkDisplayPopToCleanBag(const RewardList& rewards);
  template <class Route>
  bool offerCleanUp(std::string text, Route bag);
  void onClaimed(const proto::FestivalGiftResultS2C& reply);

  int _dayIndex = 0;  // Today, from 1.
};

}  // namespace client
