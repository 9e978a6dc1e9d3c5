/*
 * Takes a nickname from the edit box and sends an invitation, unless the name is empty, the
 * player's own or already among the applicants. The popup built last is remembered weakly, so that
 * isOpen() can tell whether it is on stage.
 */
#include "client/view/friend/FriendAddView.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/friend/Friend.h"
#include "client/model/player/Player.h"
#include "client/view/component/toast/Toast.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"

namespace client {
namespace {
constexpr char kAlreadyAsking[] = "friend/yizailiebiao.png";

base::Weak<FriendAddView>& openOne() {
  static base::Weak<FriendAddView> popup;
  return popup;
}

}  // namespace

FriendAddView::FriendAddView() : ModalPopup("FriendAddView") {
  engine::LayoutBinding binding(*this);
  binding.outlet("edit_name", _name)
      .on("confirmBtnCallBack", this, &FriendAddView::confirmBtnCallBack)
      .on("returnCallBack", this, &ModalPopup::close);
  loadLayout(binding, "board");
  openOne() = this;
}

bool FriendAddView::isOpen() { return openOne() && openOne()->isOnStage(); }

void FriendAddView::confirmBtnCallBack() {
  const std::string name = _name->text();
  if (name.empty()) return prompts().toast(_tr("friend_name_can_not_be_emety"));
  if (name == player().getName()) return prompts().toast(_tr("disable_search_self"));
  // The two checks above leave the popup open for another try. From here on it closes whatever the
  // outcome, and `name` is a copy that does not depend on the edit box.
  close();
  // A list that has not arrived holds nobody.
  const auto& applicants = Friend::Instance().getApplyFriend();
  if (applicants &&
      std::ranges::any_of(*applicants, [&](const auto& entry) { return entry->getName() == name; }))
    return Toast::showIcon(kAlreadyAsking, engine::screenCenter());
  Friend::Instance().MsgC2SInviteFriend(name);
}

}  // namespace client
