/*
 * Reports a share and works out the coins paid by comparing the player's balance before and after
 * the reply's sync is applied.
 */
#include "client/model/system/WechatShare.h"

#include <algorithm>

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "protocol/system.pb.h"

namespace client {

WechatShare::WechatShare() : _report(this, &WechatShare::onReported) {}

void WechatShare::reportShared() { _report.send(proto::ReqWechatShare()); }

void WechatShare::onReported(const Reply& reply) {
  const int64_t coinsBefore = player().getCoin();
  if (reply.state() == reply.FistShare) {
    // The gains are read before the sync is applied.
    prompts().floatGains(package().getGainedItemsExt(reply.client_sync()));
    package().parseClientSyncMsg(reply.client_sync());
  }
  // Without a sync the difference is 0, which clears the last payment.
  _coinsGained = std::max<int64_t>(player().getCoin() - coinsBefore, 0);
}

}  // namespace client
