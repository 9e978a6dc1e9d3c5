#pragma once

#include <string>

#include "base/Service.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

// Redeems the gift codes that the player types on the system screen.
class AwardCode : public base::Service<AwardCode>, public base::Owner {
public:
  using Reply = proto::AwardCodeResultS2C;

  AwardCode();

  // An empty code is not sent.
  void redeem(const std::string& code);
  // The player's text for the reply's word.
  static std::string textOf(const Reply& reply);

  base::Signal<const Reply&>& redeemed() { return _redeem.replied(); }

private:
  void onRedeemed(const Reply&) {}

  Request<Reply> _redeem;
};

inline AwardCode& awardCode() { return AwardCode::Instance(); }

}  // namespace client
