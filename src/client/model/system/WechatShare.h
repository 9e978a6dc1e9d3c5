#pragma once

#include <cstdint>

#include "base/Service.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

// Tells the server that the player has shared a picture of the game; the first share of a day pays coins.
class WechatShare : public base::Service<WechatShare>, public base::Owner {
public:
  using Reply = proto::ReqWechatShareResult;

  WechatShare();

  void reportShared();
  // What the last reply paid; 0 when the day's reward had been paid before.
  int64_t coinsGained() const { return _coinsGained; }

  base::Signal<const Reply&>& reported() { return _report.replied(); }

private:
  void onReported(const Reply& reply);

  Request<Reply> _report;
  int64_t _coinsGained = 0;
};

inline WechatShare& wechatShare() { return WechatShare::Instance(); }

}  // namespace client
