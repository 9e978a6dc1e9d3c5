#include "client/view/home/HomePopups.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/popup/ChatPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/popup/ActivityMissionView.h"
#include "client/view/home/popup/ActivityPopList.h"
#include "client/view/home/popup/DaySurpriseView.h"
#include "client/view/home/popup/FestivalGiftView.h"
#include "client/view/home/popup/HomeActFirstCharge.h"
#include "client/view/home/popup/HomeActView.h"
#include "client/view/home/popup/HomeRankView.h"
#include "client/view/home/popup/RechargeTopView.h"
#include "client/view/liveness/LivenessView.h"
#include "engine/draw/ColorLayer.h"

namespace client::home_popups {
using namespace engine;
namespace {

constexpr int kShadeZ = 1000;
constexpr int kShadeOpacity = 170;

// The bottom menu is drawn above the home screen, and so above the backdrop of a popup that is that screen's
// child: it is dimmed while the popup is open. The ticker hides by itself.
template <class Popup>
Popup& openOnHome() {
  static_assert(Popup::kLayer == scene_z::kScreen);
  Popup& popup = ModalPopup::open<Popup>();
  Node& menu = runningScene().getBottomBlock();
  const base::Weak<Node> shade = menu.addChild(make<ColorLayer>(colors::kBlack, menu.size()), kShadeZ);
  shade->setOpacity(kShadeOpacity);
  popup.exited.connect(&popup, [shade] {
    if (shade) shade->removeFromParent();
  });
  return popup;
}

}  // namespace

void openRanking() {
  HomeRankView& ranking = ModalPopup::open<HomeRankView>();
  // It is no overlay, so it leaves with the city, for whatever screen comes next, a logout's too.
  runningScene().getCurrentView()->exited.connect(&ranking, [&ranking] { ranking.close(); });
}

void openTopRecharger() { ModalPopup::open<RechargeTopView>(); }

void openNoticeBoard() { ModalPopup::open<HomeActView>(); }

void openFirstRecharge() { ModalPopup::open<HomeActFirstCharge>(); }

void openChat() { ChatPopup::show(ChatChannel::World); }

void openMissions(Node&) { openOnHome<ActivityMissionView>(); }

void openDaySurprise(Node&) { openOnHome<DaySurpriseView>(); }

void openFestivalGift(Node&) { openOnHome<FestivalGiftView>(); }

void openLiveness(Node&) { openOnHome<LivenessView>(); }

bool openLoginActivities() {
  if (!ActivityPopList::hasBackground()) return false;
  ModalPopup::open<ActivityPopList>(true);
  return true;
}

}  // namespace client::home_popups
