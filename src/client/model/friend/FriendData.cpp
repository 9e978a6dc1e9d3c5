/*
 * Fills a player's record from a lookup reply and turns its stored numbers into what a view can
 * show: a picture id, a rank name and an official title.
 */
#include "client/model/friend/FriendData.h"

#include "client/config/AllConfig.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/player/Avatar.h"
#include "config/expedition.pb.h"
#include "protocol/home.pb.h"

namespace client {

int FriendData::getAvatarId() const { return avatarPicture(getAvatar()); }

void FriendData::setDetails(const proto::QueryPlayerShowResultS2C& details) {
  setId(details.id());
  setName(details.nick_name());
  setLevel(details.common().level());
  setAvatar(details.common().avatar());
  setVipLevel(details.common().vip_level());
  _achievement = details.achievement_point();
  _score = details.pvpbase().source();
  _maxScore = details.pvpbase().maxsource();
  _rankId = details.pvpbase().rank();
}

std::string FriendData::getMaxRank() const {
  // Both ends of a rank's range count, and the first matching row wins. A score outside the table
  // gives an empty name, just as a missing score does.
  if (!_maxScore) return {};
  for (const auto& rank : AllConfig::rank()) {
    if (rank.min_point() <= *_maxScore && *_maxScore <= rank.max_point()) return rank.sub_rank_name();
  }
  return {};
}

std::string FriendData::getOfficialTitle() const {
  return Achievement::getOfficialIdAndNameByPoint(_achievement).officialName;
}

}  // namespace client
