/*
 * Asks the server for another avatar and gives it to the player when the reply is Ok. The id is
 * remembered between the two steps, because the player is set from it and not from the reply.
 */
#include "client/model/player/AvatarChange.h"

#include "base/Log.h"
#include "client/model/player/Player.h"
#include "protocol/home.pb.h"

namespace client {

AvatarChange::AvatarChange() : _change(this, &AvatarChange::onChanged, Request<Reply>::Wait::None) {}

void AvatarChange::change(int avatarId) {
  _asked = avatarId;
  proto::ChangeAvatar request;
  request.set_avatar_id(avatarId);
  _change.send(request);
}

void AvatarChange::onChanged(const Reply& reply) {
  // Emptied before the state is checked, so a refused id is not left for a later reply.
  const auto asked = std::exchange(_asked, std::nullopt);
  if (reply.state() != Reply::Ok)
    return base::log::info("The avatar stays: {}", Reply::State_Name(reply.state()));
  if (asked) player().setAvatar(*asked);
}

}  // namespace client
