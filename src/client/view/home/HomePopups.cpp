#include "client/view/home/HomePopups.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/popup/ActivityMissionView.h"
#include "client/view/home/popup/ActivityPopList.h"
#include "client/view/home/popup/DaySurpriseView.h"
#include "client/view/home/popup/FestivalGiftView.h"
#include "client/view/home/popup/HomeActFirstCharge.h"
#include "client/view/home/popup/HomeActView.h"
#include "client/view/home/popup/HomeRankView.h"
#include "client/view/home/popup/RechargeTopView.h"
#include "client/view/notice/NoticeView.h"
#include "engine/draw/ColorLayer.h"

namespace client::home_popups {
using namespace engine;
namespace {

constexpr int kRankingZ = 1000;
constexpr int kShadeZ = 1000;
constexpr int kShadeOpacity = 170;

void sayNotOpen() { prompts().toast(_tr("feature_not_open")); }

// The ticker and the bottom menu are drawn above the home screen, and so above the backdrop of a popup that
// is that screen's child: the one is hidden and the other dimmed while the popup is open.
template <class Popup>
Popup& openIn(Node& home) {
  Popup& popup = *home.add<Popup>();
  Node& menu = runningScene().getBottomBlock();
  const base::Weak<Node> ticker = &runningScene().getNoticeView();
  const base::Weak<Node> shade = menu.addChild(make<ColorLayer>(colors::kBlack, menu.size()), kShadeZ);
  ticker->setOpacity(0);
  shade->setOpacity(kShadeOpacity);
  popup.exited.connect(&popup, [ticker, shade] {
    if (ticker) ticker->setOpacity(255);
    if (shade) shade->removeFromParent();
  });
  return popup;
}

}  // namespace

void openRanking() {
  HomeRankView* ranking = runningScene().addChild(make<HomeRankView>(), kRankingZ);
  // A logout clears the overlays only, and would leave the ranking over the login screen.
  runningScene().getCurrentView()->exited.connect(ranking, [ranking] { ranking->close(); });
}

void openTopRecharger() { runningScene().addChildView(make<RechargeTopView>()); }

void openNoticeBoard() { runningScene().addChildView(make<HomeActView>())->growIn(ModalPopup::kFifthSize); }

void openFirstRecharge() { runningScene().addChildView(make<HomeActFirstCharge>()); }

void openChat() { sayNotOpen(); }

void openMissions(Node& home) { openIn<ActivityMissionView>(home); }

void openDaySurprise(Node& home) { openIn<DaySurpriseView>(home).growIn(ModalPopup::kFifthSize); }

void openFestivalGift(Node& home) { openIn<FestivalGiftView>(home).growIn(ModalPopup::kFifthSize); }

void openLiveness(Node&) { sayNotOpen(); }

bool openLoginActivities() {
  const auto list = ActivityPopList::create(true);
  if (list) runningScene().addChildView(list);
  return list != nullptr;
}

}  // namespace client::home_popups
