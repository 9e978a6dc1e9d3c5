/*
 * Puts an avatar's picture into a holder, scaled to a given width.
 */
#include "client/view/home/popup/RankingHead.h"

#include "client/manager/ResManager.h"
#include "client/model/player/Avatar.h"

namespace client {
namespace {

constexpr int kNoAvatar = 1;
constexpr int kSubstituteAvatar = 120502;

}  // namespace

void showRankingHead(engine::Node& holder, int avatar, float width, engine::Vec2 position) {
  holder.removeAllChildren();
  // Avatar 0 or less leaves the holder empty, while 1 is drawn as kSubstituteAvatar. The holder is
  // cleared first, so no earlier head remains.
  if (avatar < kNoAvatar) return;
  const auto picture = findAvatarPicture(avatar == kNoAvatar ? kSubstituteAvatar : avatar);
  if (engine::Node* head = picture ? _res(*picture).showIn(holder, position) : nullptr)
    head->setScale(width / head->size().width);
}

}  // namespace client
