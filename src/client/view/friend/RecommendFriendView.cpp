#include "client/view/friend/RecommendFriendView.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/friend/Friend.h"
#include "engine/widget/Button.h"

namespace client {
namespace {

// The tab shows whatever the model holds by then; a later answer waits for the next refresh.
constexpr double kRefreshWait = 0.5;

}  // namespace

std::shared_ptr<FriendList> RecommendFriendView::takeList() const {
  const auto& list = Friend::Instance().getRecommendFriend();
  return list ? list : std::make_shared<FriendList>();
}

void RecommendFriendView::dress() {
  _quickWork->removeFromParent();
  _refresh->setVisible(true);
}

void RecommendFriendView::refreshCallback() {
  _playSnd(SFX_CLICK);
  Friend::Instance().reqFriendList(Friend::Query::Recommend);
  scheduleOnce(kRefreshWait, [this] {
    retakeList();
    reloadTable();
  });
}

}  // namespace client
