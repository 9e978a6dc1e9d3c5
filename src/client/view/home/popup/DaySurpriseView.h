#pragma once

#include "client/view/home/popup/DayGiftPopup.h"
#include "schema/Messages.h"

namespace client {

// A new player's seven daily gifts, which are claimed in their order.
class DaySurpriseView : public DayGiftPopup {
public:
  DaySurpriseView();

  void fetchBonus(int index) override;

private:
  FetchState fetchStateOf(int index) const override;
  void onClaimed(const proto::QueryDrawCardRebateResultS2C& reply);
};

}  // namespace client
