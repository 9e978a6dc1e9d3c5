/*
 * Builds one row of a friend tab, fills it from a FriendData and turns its buttons into requests
 * to the model. The table reuses rows for other players, so a row keeps just the id and name of
 * the player it shows now. Every button handler asks mayAct() first. Accepting, refusing and
 * adding also make the tab drop the player, which rebuilds the table this row stands in.
 */
#include "client/view/friend/FriendListCellView.h"

#include <fmt/format.h>

#include "client/common/TimeAgo.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/friend/Friend.h"
#include "client/model/hub/Feature.h"
#include "client/view/component/card/RoleHeadView.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/friend/FriendTabView.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr Color kFreePlaces{32, 157, 77};
constexpr Color kNoPlaces{201, 1, 1};
// Lower numbers hear a touch first. The tab's watcher at -300 comes before these buttons, so
// touchBeganInList() already speaks of the current touch when one of them answers.
constexpr int kButtonPriority = -126;

}  // namespace

FriendListCellView::FriendListCellView(FriendTabView& parent)
    : BaseView("FriendListCellView"), _parent(&parent) {
  setSize({FriendTabView::kRowWidth, FriendTabView::kRowHeight});
  Node* headHolder = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("node_head", headHolder)
      .outlet("label_name", _nameLabel)
      .outlet("label_level", _level)
      .outlet("label_places", _places)
      .outlet("label_presence", _presence)
      .outlet("bn_head", _headButton)
      .outlet("bn_enter", _enter)
      .outlet("bn_accept", _accept)
      .outlet("bn_refuse", _refuse)
      .outlet("bn_add", _add)
      .on("headCallback", this, &FriendListCellView::headCallback)
      .on("enterCallback", this, &FriendListCellView::enterCallback)
      .on("acceptCallback", this, &FriendListCellView::acceptCallback)
      .on("refuseCallback", this, &FriendListCellView::refuseCallback)
      .on("addCallback", this, &FriendListCellView::addCallback);
  addChild(Layouts::Instance().load("FriendListCellView.ccbi", binding.requireEveryOutlet()));
  _head = headHolder->add<RoleHeadView>();
  for (Button* button : {_headButton, _enter, _accept, _refuse, _add})
    button->setTouchPriority(kButtonPriority);

  // One layout carries the buttons of all three tabs, and a row shows those of its own. A row
  // never changes tabs, so choosing once is enough.
  const FriendListType tab = parent.tag();
  _enter->setVisible(tab == FriendListType::Friends);
  _accept->setVisible(tab == FriendListType::Applications);
  _refuse->setVisible(tab == FriendListType::Applications);
  _add->setVisible(tab == FriendListType::Recommendations);
}

void FriendListCellView::setFriendData(std::shared_ptr<FriendData> entry) {
  _playerId = entry->getFriendId();
  _name = entry->getName();
  _head->setRelationData(entry.get());
  _head->setAvatorIcon(entry->getAvatarId());
  _nameLabel->setText(_name);
  _level->setText(_tr("friend_level_%{level}", {{"level", std::to_string(entry->getLevel())}}));
  const int free = entry->getMinerIdleCount();
  _places->setText(fmt::format("{}/{}", free, entry->getMinerMaxCount()));
  // With 2 of 3 places free the row reads "2/3" in green; with none free it reads "0/3" in red.
  _places->setColor(free > 0 ? kFreePlaces : kNoPlaces);

  // Stays empty for a player who is offline with no logout time, or one of zero or less. The empty
  // text is still set below, so that a reused row does not keep the last player's.
  std::string presence;
  const auto logout = entry->getLastLogoutTime();
  if (entry->getIsOnLine()) {
    presence = _tr("current_online");
  } else if (logout && *logout > 0) {
    presence = lastLogoutText(*logout);
  }
  _presence->setText(presence);
}

// False as well once the tab itself is gone, so handlers may use _parent after this check.
bool FriendListCellView::mayAct() const { return _parent && _parent->touchBeganInList(); }

bool FriendListCellView::friendsAreFull() const {
  return Friend::Instance().getFriendCount() >= Friend::Instance().getFriendMaxCount();
}

void FriendListCellView::enterCallback() {
  if (!mayAct()) return;
  _playSnd(SFX_CLICK);
  if (const Gate gate = checkGate(Feature::Mining); !gate) return prompts().toast(gate.reason);
  navigator().go(route::Mining{.ownerName = _name, .ownerId = _playerId});
}

void FriendListCellView::acceptCallback() {
  // The accept flag lives in the model and so is shared by all rows: after one acceptance, taps on
  // any row do nothing until the flag is set again.
  if (!mayAct() || !Friend::Instance().getAcceptBtnEnable()) return;
  _playSnd(SFX_CLICK);
  if (friendsAreFull()) return prompts().toast(_tr("max_friend_count"));
  // Cleared only after the check for a full list, so that a turned-down attempt does not lock the
  // button.
  Friend::Instance().setAcceptBtnEnable(false);
  Friend::Instance().MsgC2SChooseInvite(_playerId, true);
  _parent->updataTableViewAtIndex(_index, _playerId);
}

void FriendListCellView::refuseCallback() {
  if (!mayAct()) return;
  _playSnd(SFX_CLICK);
  // Copied first, because dropping the player rebuilds the table and this row may not outlive
  // that; the request below then needs no member.
  const int64_t playerId = _playerId;
  _parent->updataTableViewAtIndex(_index, playerId);
  Friend::Instance().MsgC2SChooseInvite(playerId, false);
}

void FriendListCellView::addCallback() {
  if (!mayAct()) return;
  _playSnd(SFX_CLICK);
  if (friendsAreFull()) return prompts().toast(_tr("max_friend_count"));
  // Invites by name, not by id, with the same request as FriendAddView.
  Friend::Instance().MsgC2SInviteFriend(_name);
  _parent->updataTableViewAtIndex(_index, _playerId);
}

void FriendListCellView::headCallback() {
  if (!mayAct()) return;
  _playSnd(SFX_CLICK);
  // The row hands itself over as the listener, whose showFriendInfo() opens the details.
  Friend::Instance().QueryPlayerShowC2S(_parent->tag(), _playerId, this);
}

void FriendListCellView::showFriendInfo(FriendListType type) {
  // Looked up afresh, since the row does not keep the entry. If the player has left that list, no
  // popup opens.
  const auto entry = Friend::Instance().getFriendDataWithFriendId(_playerId, type);
  if (!entry || !_parent) return;
  // The removal callback captures this copy and is given the model, not the row, so it does not
  // depend on a row that a rebuild may have replaced.
  const int64_t playerId = _playerId;
  const bool onFriends = type == FriendListType::Friends;
  runningScene().addChildView(PopupView::createFriendInfoPopup(
      entry.get(), {&Friend::Instance(), [playerId] { Friend::Instance().MsgC2SRemoveFriend(playerId); }},
      !onFriends));
}

}  // namespace client
