/*
 * Runs the home screen from entry to exit and hands the work to the helpers gathered in Parts.
 * onEnter() starts the city, lays a transparent mask over the screen and schedules finishEntry(),
 * which runs the guide, lifts the mask and opens what is due. From then on systomRefresh() redraws
 * the icon row, the activity list and the dots when the player's data is refreshed. A tip update
 * redraws the dots alone.
 */
#include "client/view/home/HomeView.h"

#include "client/common/EventType.h"
#include "client/config/SoundFiles.h"
#include "client/controller/home/HomeController.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/account/ChannelReports.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/FreeMeal.h"
#include "client/model/guide/Guide.h"
#include "client/model/guide/GuideStep.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/OnlineBonus.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/popup/PopupBackKey.h"
#include "client/view/component/popup/QuitQuestion.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/ActivityList.h"
#include "client/view/home/City.h"
#include "client/view/home/CityScenery.h"
#include "client/view/home/HomeDots.h"
#include "client/view/home/HomeIcons.h"
#include "client/view/home/HomePopups.h"
#include "client/view/home/HomeTop.h"
#include "client/view/home/TalentAward.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Keyboard.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "protocol/player.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr double kEntrySeconds = 1;
constexpr int kEntryMaskPriority = -1000;

// As on a desktop, an open popup closes first; only the city itself asks whether to quit.
void answerBackKey() {
  if (!closeTopPopupByBackKey()) showQuitQuestion();
}

void showOnlineReward(const OnlineBonus::Reply& reply) {
  using Reply = OnlineBonus::Reply;
  switch (reply.state()) {
    case Reply::Ok: return prompts().floatGains(OnlineBonus::Instance().gained());
    case Reply::NoMoreReward: return prompts().toast(_tr("has award all"), Prompts::Place::Low);
    case Reply::NeedConditions: return prompts().toast(_tr("pls_try_later"), Prompts::Place::Low);
    case Reply::UnknowConditions: return;
  }
}

}  // namespace

// Members are built in the order they are declared, and that order matters: the activity list must
// exist before the dots, which take a reference to it. Destruction runs the other way round, so
// the dots go first.
struct HomeView::Parts {
  HomeView& home;
  Layout& layout;
  City city{layout};
  CityScenery scenery{layout};
  ActivityList activities{layout, home};
  HomeDots dots{layout, activities};
  TalentAward talentAward{layout};
};

HomeView::HomeView() : BaseView("HomeView") {
  LayoutBinding binding(*this);
  home_icons::bind(binding, *this);
  // _parts is still null at this point. The handler reads it only when it is called, after the
  // next statement has set it.
  binding.on("actListCallback", [this] { _parts->activities.toggle(); });
  _parts = std::make_unique<Parts>(*this, *addChild(Layouts::Instance().load("HomeView.ccbi", binding)));
  listen(OnlineBonus::Instance().claimed(), showOnlineReward);
  listen(player().refreshed(), &HomeView::systomRefresh);
  listenToBackKey(*this, answerBackKey);
  _playBgm(BGM_MAIN);
}

// Defined here because Parts is complete only in this file, and unique_ptr needs the complete type
// to delete it.
HomeView::~HomeView() = default;

void HomeView::onEnter() {
  observe();
  _parts->city.enter();
  _entryMask = add<Mask>(MaskOptions{.opacity = 0, .priority = kEntryMaskPriority});
  _entryMask->setName("homeEntryMask");
  scheduleOnce(kEntrySeconds, [this] { finishEntry(); });
  // Must exist before talentAward.enter(), which keeps a weak reference to it and refreshes its
  // talent points.
  HomeTop* header = add<HomeTop>();
  home_icons::enter(_parts->layout);
  _parts->scenery.playBgAnimEffect();
  _parts->talentAward.enter(*header);
  reportPlayerToChannel();
}

void HomeView::onExit() {
  _parts->city.leave();
  _parts->talentAward.leave();
}

void HomeView::observe() {
  notifications().observe(EventType::UPDATE_TIP, this, &HomeView::updateMenuTips);
  notifications().observe(kEnterBackground, this, [this] { _parts->scenery.pause(); });
  notifications().observe(kWillEnterForeground, this, [this] { _parts->scenery.resumeSoon(); });
}

void HomeView::finishEntry() {
  // Whatever goes wrong in the guide, the screen must come out from under its mask.
  base::guarded([this] { triggerNewBird(); });
  _parts->city.enableTouches();
  _entryMask->removeFromParent();
  runningScene().getBottomBlock().updateBottomTip();
  systomRefresh();

  bool showsActivities = false;
  // A guide layer on screen holds back both the main quest's award and the activity list, which is
  // why the guide has to run before this test.
  if (!Guide::Instance().getGuideLayer()) {
    Quest::Instance().alertMainTaskAwardPop();
    showsActivities = showActivityPop();
  }
  reopenPanel();
  Activity::Instance().meal().checkEatPartyTime();
  // If the activity list did open, completing the start-up is left to it. Setting the flag here as
  // well would complete the start-up while the list is still showing.
  if (!showsActivities) gameData().setInitSysComplete(true);
}

void HomeView::triggerNewBird() {
  const GuideRun run = _executeNewBird();
  // A run that showed nothing, has no step, or whose step has no component id above 0 leaves the
  // city where it stands.
  if (run.isShown && run.step && run.step->getComponentId() > 0) scrollToMenu(run.step->getComponentId());
}

bool HomeView::showActivityPop() {
  // The order of the tests matters, since the last one opens the popup. It is reached only while
  // the start-up is incomplete and the list has entries, so coming back to the home screen after
  // the start-up does not open it again.
  return !gameData().getInitSysComplete() && !Activity::Instance().schedule().getActivityPopList().empty() &&
         home_popups::openLoginActivities();
}

void HomeView::reopenPanel() {
  using Panel = route::Home::Panel;
  const Panel panel = getDelegate() ? getDelegate()->takePanel() : Panel::None;
  if (panel == Panel::Liveness) home_popups::openLiveness(*this);
  if (panel == Panel::ActivityMissions) home_icons::serverOpenCallback(*this);
}

void HomeView::systomRefresh() {
  home_icons::layOutRow(_parts->layout);
  // Comes before the dots are redrawn, because they work on the activity list too.
  _parts->activities.showActMenuList();
  updateMenuTips();
  home_icons::logShown(_parts->layout);
}

void HomeView::scrollToMenu(int componentId) { _parts->city.scrollToMenu(componentId); }

void HomeView::updateMenuTips() { _parts->dots.redraw(); }

}  // namespace client
