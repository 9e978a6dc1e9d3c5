#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The month's sign-in sheet.
class SignIn : public Feature {
public:
  explicit SignIn(Game& game);

  void onNewDay(Player& player) override;

private:
  void query(Request& request, const proto::AskForMonthRegisterState&);
};

}  // namespace standin
