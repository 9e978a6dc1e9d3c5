#include "client/controller/friend/FriendController.h"

namespace client {

const ScreenDeclaration<FriendController, route::Friends> kFriendScreen{{ViewType::friend_}};

}  // namespace client
