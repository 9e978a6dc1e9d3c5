/*
 * Opens the player's mine or a friend's. Entry gives the mining model the owner and a weak
 * listener, marks its data as not ready, requests the mine and then builds the field. The field
 * and the card picker take turns in the running scene.
 */
#include "client/controller/mining/MiningController.h"

#include "client/controller/Screen.h"
#include "client/model/mining/Mining.h"
#include "client/model/player/Player.h"
#include "client/view/mining/MiningFieldView.h"

namespace client {

const ScreenDeclaration<MiningController, route::Mining> kMiningScreen{
    {.typeOf = [](const route::Mining& route) {
      // A missing owner id and an id of 0 both mean the player's own mine. The first test also
      // keeps an empty id from being dereferenced by the second.
      const bool isOwn = route.ownerId.value_or(0) == 0 || *route.ownerId == player().getId();
      return isOwn ? ViewType::mine : ViewType::friend_mining;
    }}};

void MiningController::enter(const route::Mining& route) {
  BaseController::enter();
  Mining& mining = Mining::Instance();
  mining.setUserName(route.ownerName);
  mining.setUserId(route.ownerId);
  mining.setControl(base::Weak<MiningListener>(this));
  // Whatever was ready before belongs to another visit, or to another mine.
  mining.setMyMiningDataIsOk(false);
  mining.setFriendMiningDataIsOk(false);
  mining.reqBasedataWithUserId(mining.getUserId());

  auto view = engine::make<MiningFieldView>(*this);
  _field = view.get();
  runningScene().replaceView(view, {.hideBars = false, .playSound = route.playSound});
}

void MiningController::showPicker(const engine::NodePtr& picker) {
  // Cleared before the swap, so isFieldShown is false at once even if something still holds the
  // old field.
  _field = nullptr;
  runningScene().replaceView(picker, {.hideBars = false, .playSound = false});
}

}  // namespace client
