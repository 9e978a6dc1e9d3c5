/*
 * Runs the base class's entry first, then the new player's guide, which goes on from the opened
 * screen.
 */
#include "client/controller/friend/FriendController.h"

#include "client/manager/GuideManager.h"

namespace client {

const ScreenDeclaration<FriendController, route::Friends> kFriendScreen{{ViewType::friend_}};

void FriendController::enter(const route::Friends& route) {
  ScreenController::enter(route);
  _executeNewBird();
}

}  // namespace client
