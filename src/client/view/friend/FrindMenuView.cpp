/*
 * Frames the friend screen: the constructor sets up the title, the tab menu and the add button,
 * then opens the friends tab. Later taps come through tabControlOnClick(), which picks the type
 * and leaves the swap to show(). One tab view lives at a time, owned by the list container and
 * held here only weakly.
 */
#include "client/view/friend/FrindMenuView.h"

#include "client/config/SoundFiles.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/friend/Friend.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/friend/ApplyFriendView.h"
#include "client/view/friend/FriendListView.h"
#include "client/view/friend/RecommendFriendView.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "friend/friendNew.plist";
// Menu items count from 1, so the applications are item 2 here but index 1 in tabControlOnClick().
constexpr int kApplicationsTab = 2;
// The guide knows the tabs by these numbers, in tab order.
constexpr int kFirstTabGuideId = 113001;

}  // namespace

FrindMenuView::FrindMenuView() : ViewWithEave("FrindMenuView") {
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#friend-image-paibian.png");
  setMenuArray({{"#friend-button-nor-haoyouliebiao.png", "#friend-button-sel-haoyouliebiao.png"},
                {"#friend-button-nor-shenqingliebiao.png", "#friend-button-sel-shenqingliebiao.png"},
                {"#friend-button-nor-tuijianhaoyou.png", "#friend-button-sel-tuijianhaoyou.png"}});
  setMenuItemTip(kApplicationsTab, hasNewEvent());
  changeHelpBtnToAddBtn();
  dispFriendListView();
  // Tab 1 registers as 113001 and tab 3 as 113003.
  for (const auto& [tab, item] : getTabMenu().getMenuItems())
    _registNewBirdComponent(kFirstTabGuideId + tab - 1, item);
}

void FrindMenuView::onExit() {
  ViewWithEave::onExit();
  FrameCache::Instance().removeSheet(kSheet);
}

bool FrindMenuView::hasNewEvent() {
  const auto& applications = Friend::Instance().getApplyFriend();
  // A list that has not arrived counts as no applications.
  return applications && !applications->empty();
}

void FrindMenuView::changeHelpBtnToAddBtn() {
  Button& add = getEaveView().btnHelp();
  add.setPictures(FrameCache::Instance().frame("tianjiahaoyou0.png"),
                  FrameCache::Instance().frame("tianjiahaoyou1.png"),
                  FrameCache::Instance().frame("tianjiahaoyou1.png"));
  add.setName("btnAddFriend");
  // Hidden only until show() decides; the constructor opens the friends tab next, which turns it
  // on.
  showHelpBtn(false);
}

void FrindMenuView::showHelpBtn(bool visible) { setHelpEnabled(visible); }

void FrindMenuView::onHelpHandler() {
  if (_tag != FriendListType::Friends) return;
  // An expired _current yields null, and the tap then does nothing.
  if (auto* friends = dynamic_cast<FriendListView*>(_current.get())) friends->onAddFriendCallBack();
}

bool FrindMenuView::tabControlOnClick(int index) {
  static constexpr FriendListType kTabs[] = {FriendListType::Friends, FriendListType::Applications,
                                             FriendListType::Recommendations};
  if (index < 0 || index >= std::ssize(kTabs)) throw std::logic_error("FrindMenuView idx is error");
  _executeNewBird();
  // Opening the applications clears their mark. Choosing another tab sets it again if applicants
  // remain.
  setMenuItemTip(kApplicationsTab, kTabs[index] != FriendListType::Applications && hasNewEvent());
  _playSnd(SFX_CLICK);
  show(kTabs[index]);
  return true;
}

void FrindMenuView::show(FriendListType tag) {
  // The old view must leave first. If the same tab is chosen again, a later exit() would
  // unregister the new view from the model.
  if (_current) _current->exit();
  showHelpBtn(tag == FriendListType::Friends);
  _tag = tag;
  std::shared_ptr<FriendTabView> view;
  switch (tag) {
    case FriendListType::Friends: view = make<FriendListView>(*this); break;
    case FriendListType::Applications: view = make<ApplyFriendView>(*this); break;
    default: view = make<RecommendFriendView>(*this); break;
  }
  // _current does not keep the view alive; `view` does, until the container holds it.
  _current = view.get();
  getListContainer().addChild(view);
  view->enter();
  runningScene().setTopVisible(true);
}

}  // namespace client
