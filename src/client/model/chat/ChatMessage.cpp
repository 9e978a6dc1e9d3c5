/*
 * Stamps a chat line with the device's clock when it is built, and works out its head picture and
 * name line anew at each call, so that the age in the name line is current.
 */
#include "client/model/chat/ChatMessage.h"

#include <fmt/core.h>

#include "base/DeviceTime.h"
#include "client/common/TimeAgo.h"
#include "client/framework/Localization.h"
#include "client/model/player/Avatar.h"

namespace client {

constexpr int kLowestAvatar = 100000;
constexpr int kDefaultAvatar = 120502;

ChatMessage::ChatMessage(const proto::RelationRecord& sayer, std::string content, ChatChannel channel,
                         std::optional<ShareInfo> share)
    : _player(sayer),
      _content(std::move(content)),
      _channel(channel),
      _time(base::DeviceTime::Instance().now()),
      _share(share) {}

int ChatMessage::getHeadPicture() const {
  // An avatar id of 99999 gives the default picture, while 100000 is used as it is.
  return avatarPicture(_player.getAvatar() < kLowestAvatar ? kDefaultAvatar : _player.getAvatar());
}

std::string ChatMessage::getNameLine() const {
  const std::string shared = _share ? _tr("分享了") + _tran(proto::FightType_Name(_share->ft)) + "   " : "  ";
  return fmt::format("LV.{} {}{}{}", _player.getLevel(), _player.getName(), shared, timeAgoText(_time));
}

}  // namespace client
