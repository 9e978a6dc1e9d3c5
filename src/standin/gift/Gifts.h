#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Gift codes, and the reward for the day's first share.
class Gifts : public Feature {
public:
  explicit Gifts(Game& game);

private:
  void redeem(Request& request, const proto::AwardCodeC2S& message);
  void rewardShare(Request& request, const proto::ReqWechatShare&);
};

}  // namespace standin
