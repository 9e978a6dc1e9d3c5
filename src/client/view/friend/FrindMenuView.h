#pragma once

#include "client/model/friend/FriendListener.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace client {

class FriendTabView;

// The friend screen's frame: the friends, the applications and the recommendations under three tabs. The
// eave's help button adds a friend by name, on the friends tab only. Each tab is built afresh when chosen.
class FrindMenuView : public ViewWithEave {
public:
  FrindMenuView();

  bool tabControlOnClick(int index) override;
  void onHelpHandler() override;

  FriendListType getCurViewTag() const { return _tag; }
  FriendTabView* getFriendCurView() const { return _current.get(); }
  void showHelpBtn(bool visible);
  // Whether anyone is asking to become a friend.
  static bool hasNewEvent();

  void dispFriendListView() { show(FriendListType::Friends); }
  void dispApplyFriendView() { show(FriendListType::Applications); }
  void dispRecommendFriendView() { show(FriendListType::Recommendations); }

protected:
  void onExit() override;

private:
  void changeHelpBtnToAddBtn();
  void show(FriendListType tag);

  FriendListType _tag = FriendListType::Friends;
  base::Weak<FriendTabView> _current;
};

}  // namespace client
