#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
enum AwardType : int;
enum QueryAwardResultS2C_Error : int;
}  // namespace Trelvonic::Protocol

namespace client {

// What the player asks of the server: one-off awards and other players' profiles.
class PlayerRequests : public base::Owner {
public:
  using ProfileCallback = base::Callback<void(const proto::QueryPlayerShowResultS2C&)>;

  // Floats the gains or the refusal, then tells the listeners. The type defaults to a chapter's chest.
  void reqQueryAwardC2S(int id, proto::AwardType type = {});
  base::Signal<const proto::QueryAwardResultS2C&>& awarded() { return _award.replied(); }
  void reqQueryPlayerShowC2S(int64_t playerId, ProfileCallback done);

protected:
  PlayerRequests();

private:
  void onAwardResult(const proto::QueryAwardResultS2C& result);
  void onPlayerShowResult(const proto::QueryPlayerShowResultS2C& result);

  Request<proto::QueryAwardResultS2C> _award;
  Request<proto::QueryPlayerShowResultS2C> _profile;
  ProfileCallback _onProfile;
};

}  // namespace client
