#pragma once

#include <optional>

#include "base/Service.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

// Changes the picture that stands for the player. The player's avatar changes once the server agrees.
class AvatarChange : public base::Service<AvatarChange>, public base::Owner {
public:
  using Reply = proto::ChangeAvatarResult;

  AvatarChange();

  void change(int avatarId);

  base::Signal<const Reply&>& changed() { return _change.replied(); }

private:
  void onChanged(const Reply& reply);

  Request<Reply> _change;
  std::optional<int> _asked;
};

inline AvatarChange& avatarChange() { return AvatarChange::Instance(); }

}  // namespace client
