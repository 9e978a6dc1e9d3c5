#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The month's sign-in sheet: one day signed a day, and each sign-in pays the month's next cell.
class SignIn : public Feature {
public:
  explicit SignIn(Game& game);

  void onNewDay(Player& player) override;

private:
  void query(Request& request, const proto::AskForMonthRegisterState&);
  void sign(Request& request, const proto::AskForMonthReward&);
};

}  // namespace standin
