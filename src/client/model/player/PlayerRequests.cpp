/*
 * Sends award and profile queries and handles their replies through handlers bound in the
 * constructor. An award reply becomes prompts and package changes, while a profile reply goes
 * straight to the callback stored with the query.
 */
#include "client/model/player/PlayerRequests.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/home.pb.h"
#include "protocol/player.pb.h"

namespace client {

PlayerRequests::PlayerRequests()
    : _award(this, &PlayerRequests::onAwardResult), _profile(this, &PlayerRequests::onPlayerShowResult) {}

void PlayerRequests::reqQueryAwardC2S(int id, proto::AwardType type) {
  proto::QueryAwardC2S request;
  request.set_id(id);
  request.set_type(type);
  _award.send(request);
}

void PlayerRequests::onAwardResult(const proto::QueryAwardResultS2C& result) {
  using Result = proto::QueryAwardResultS2C;
  switch (result.error()) {
    case Result::NO_ERROR_CODE:
      // The gains are worked out while the package is still as it was before this award.
      prompts().floatGains(package().getGainedItemsExt(result.client()));
      package().parseClientSyncMsg(result.client());
      break;
    case Result::NO_AWARD: prompts().toast(_tr("can not fetch award")); break;
    case Result::HAS_GET_AWARD: prompts().toast(_tr("has award")); break;
    default: prompts().toast(_tr("system error"));
  }
}

void PlayerRequests::reqQueryPlayerShowC2S(int64_t playerId, ProfileCallback done) {
  // There is a single slot, so a new query replaces a callback that is still waiting.
  _onProfile = std::move(done);
  proto::QueryPlayerShowC2S request;
  request.set_pid(playerId);
  _profile.send(request);
}

void PlayerRequests::onPlayerShowResult(const proto::QueryPlayerShowResultS2C& result) {
  // The slot is emptied before the call, so the callback may start another profile query without
  // losing its new callback.
  std::exchange(_onProfile, {})(result);
}

}  // namespace client
