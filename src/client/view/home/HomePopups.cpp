#include "client/view/home/HomePopups.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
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

namespace client::home_popups {
using namespace engine;
namespace {

constexpr int kRankingZ = 1000;

void sayNotOpen() { prompts().toast(_tr("feature_not_open")); }

// The scene's ticker runs above the home screen, and would cross a popup that is that screen's child.
template <class Popup>
Popup& openIn(Node& home) {
  Popup& popup = *home.add<Popup>();
  const base::Weak<Node> ticker = &runningScene().getNoticeView();
  ticker->setOpacity(0);
  popup.exited.connect(&popup, [ticker] {
    if (ticker) ticker->setOpacity(255);
  });
  return popup;
}

}  // namespace

void openRanking() { runningScene().addChild(make<HomeRankView>(), kRankingZ); }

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
