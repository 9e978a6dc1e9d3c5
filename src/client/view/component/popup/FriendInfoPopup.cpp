/*
 * Fills a card with another player's data and offers mail and deletion. The constructor binds the
 * buttons, loads the layout and only then writes to it, since show works through _layout. The
 * popup keeps no pointer to the player's data, and it leaves the deletion itself to the caller's
 * callback.
 */
#include "client/view/component/popup/FriendInfoPopup.h"

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/friend/FriendData.h"
#include "client/model/player/Player.h"
#include "config/player.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadWidth = 95;

}  // namespace

std::shared_ptr<PopupView> PopupView::createFriendInfoPopup(const FriendData* player, Action onDelete,
                                                            bool hidesButtons) {
  return make<FriendInfoPopup>(player, std::move(onDelete), hidesButtons);
}

FriendInfoPopup::FriendInfoPopup(const FriendData* other, Action onDelete, bool hidesButtons)
    : PopupView("FriendInfoPopup", PopupType::FRIEND_INFO), _deleteCallback(std::move(onDelete)) {
  engine::LayoutBinding binding(*this);
  binding.on("pop8SendMail", this, &FriendInfoPopup::sendMailCallback)
      .on("pop8DeleteFriend", this, &FriendInfoPopup::deleteFriendCallback);
  _layout = &init(binding, "pop_bg8", "closeButton");

  // Without a player the card still opens, with its texts and menus as the layout has them.
  if (other) {
    show(*other);
    _layout->get("menu81").setVisible(!hidesButtons);
    _layout->get("menu82").setVisible(!hidesButtons);
    // The third menu takes the place of the other two: exactly one of the two sets is visible.
    _layout->get("menu83").setVisible(hidesButtons);
  }
  growIn();
}

void FriendInfoPopup::show(const FriendData& other) {
  if (Node* head = _res(other.getAvatarId()).showIn(_layout->get("node8_head"))) {
    // Scales the head to a width of 95 whatever its picture's size: one 190 wide gets a scale of
    // 0.5.
    head->setScale(kHeadWidth / head->size().width);
  }
  const auto write = [this](std::string_view label, std::string text) {
    _layout->get<Label>(label).setText(std::move(text));
  };
  write("label8_name", other.getName());
  write("label8_Id", Player::pidToCode(other.getFriendId()));
  write("label8_level", std::to_string(other.getLevel()));
  write("label8_rank", other.getOfficialTitle());
  write("label8_maxRank", other.getMaxRank());
  // A missing score leaves the layout's own text in the label.
  if (const auto score = other.getScore()) write("label8_score", std::to_string(*score));
  // The gate values come from the level table, not from the player; a level without a row leaves
  // both labels untouched.
  if (const auto* level = AllConfig::charlevel().find(other.getLevel())) {
    write("label8_wallHp", std::to_string(level->gate_hp()));
    write("label8_houseHp", std::to_string(level->gate2_hp()));
  }
}

void FriendInfoPopup::sendMailCallback() {
  close();
  // The name is read back from the label that show filled, so the label must keep the bare name,
  // without any decoration.
  navigator().go(route::Mail{_layout->get<Label>("label8_name").text()});
}

void FriendInfoPopup::deleteFriendCallback() {
  close();
  _deleteCallback();
}

}  // namespace client
