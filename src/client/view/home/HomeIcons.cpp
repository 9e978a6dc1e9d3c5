/*
 * Connects the home screen's shortcut icons to their actions and decides which of them are
 * visible. bind attaches the handlers by the names used in the layout, enter registers two icons
 * with the guide and sets the seven-day button, and layOutRow shows, hides and lines up the row
 * beside the mail icon. logShown reads the resulting visibility, so it belongs after both enter
 * and layOutRow. The dots on these icons are drawn separately by HomeDots.
 */
#include "client/view/home/HomeIcons.h"

#include <fmt/ranges.h>

#include <vector>

#include "base/Log.h"
#include "client/controller/home/HomeController.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/MonthlySignIn.h"
#include "client/model/arena/Arena.h"
#include "client/model/hub/Feature.h"
#include "client/model/hub/Navigation.h"
#include "client/view/home/HomePopups.h"
#include "client/view/home/HomeView.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"

namespace client {
using namespace engine;
namespace {

constexpr float kIconStep = 83;
constexpr int kTaskGuideId = 102012;
constexpr int kLineUpGuideId = 102013;
constexpr int kBossAnimation = 5020189;
constexpr Vec2 kBossAnimationOffset{5, 2};
constexpr int kBossAnimationZ = 10;
// Lets the flames be found and replaced without touching the badge that HomeDots puts on the same
// icon.
constexpr int kBossAnimationTag = 101;

void mailCallback() {
  if (!navigator().isOn(route::Mail::kind)) navigator().go(route::Mail{});
}

// Three outcomes: a closed gate shows its reason, an open arena is entered directly, and otherwise
// the activity view opens on the arena page.
void arenaCallback() {
  const Arena& arena = Arena::Instance();
  if (const Gate gate = arena.CanOpenCheck(); !gate) {
    prompts().toast(gate.reason);
  } else if (arena.getSeverState() == ArenaState::ARENA_OPEN) {
    navigator().go(route::Arena{});
  } else {
    entryActView(ActMenu::ARENA);
  }
}

void animateBoss(Node& icon) {
  // Comes before the visibility test, so a hidden icon loses its flames and a shown one does not
  // collect a second set.
  icon.removeChildByTag(kBossAnimationTag);
  if (!icon.isVisible()) return;
  // loopIn may give no node, and then there is nothing to tag.
  if (Node* flames =
          _res(kBossAnimation).loopIn(icon, icon.size().center() + kBossAnimationOffset, kBossAnimationZ))
    flames->setTag(kBossAnimationTag);
}

}  // namespace

// Several handlers keep a reference to home, so the binding must not call them once the view is
// gone.
void home_icons::bind(LayoutBinding& binding, HomeView& home) {
  binding.on("mailCallback", mailCallback)
      .on("arenaCallback", arenaCallback)
      .on("chatCallback", home_popups::openChat)
      .on("signCallback", [] { entryActView(ActMenu::DAILY_SIGNIN); })
      .on("bossCallback", [] { entryActView(ActMenu::BOSS); })
      .on("livenessCallback", [&home] { home_popups::openLiveness(home); })
      .on("serverOpenCallback", [&home] { serverOpenCallback(home); })
      .on("taskCallback",
          [&home] {
            // Without a controller the tap does nothing.
            if (auto* controller = home.getDelegate()) controller->dispTaskView();
          })
      .on("gotoPlaystatesHandler", [&home] {
        if (auto* controller = home.getDelegate()) controller->enterPlaystates(1);
      });
}

void home_icons::enter(Layout& layout) {
  _registNewBirdComponent(kTaskGuideId, &layout.get("node_task"));
  _registNewBirdComponent(kLineUpGuideId, &layout.get("node_playState"));
  // Set on entering, not in layOutRow, so a later layOutRow leaves this button as it was.
  layout.get("bn_serverOpen").setVisible(Activity::Instance().schedule().getIsServerOpenActValid() > 0);
}

void home_icons::layOutRow(Layout& layout) {
  // The order here is the order on screen, and logShown repeats it; change both together. The
  // arena icon follows getLeftTime, while arenaCallback decides by the gate and the server state,
  // so a visible icon does not promise direct entry.
  const std::pair<const char*, bool> icons[] = {
      {"node_task", true},
      {"node_liveness", true},
      {"node_sign", !Activity::Instance().signIn().getIsAlreadySigned()},
      {"node_boss", Activity::Instance().bosses().getBossTipFlag()},
      {"node_arena", Arena::Instance().getLeftTime().state == ArenaPhase::Open},
  };
  float x = layout.get("node_mail").position().x;
  for (const auto& [name, isShown] : icons) {
    Node& icon = layout.get(name);
    icon.setVisible(isShown);
    // The position advances for shown icons only, so hidden ones leave no gap. With mail at 40,
    // task stands at 123 and liveness at 206; if sign is hidden, boss takes 289.
    if (isShown) icon.setPositionX(x += kIconStep);
  }
  // Has to follow the loop, since it goes by the visibility set there.
  animateBoss(layout.get("node_boss"));
}

void home_icons::logShown(const Layout& layout) {
  // The row's icons first, in the order in which they line up; then those that keep their own places.
  const std::pair<const char*, const char*> icons[] = {
      {"mail", "node_mail"},      {"task", "node_task"},           {"liveness", "node_liveness"},
      {"sign", "node_sign"},      {"boss", "node_boss"},           {"arena", "node_arena"},
      {"events", "node_actlist"}, {"seven_days", "bn_serverOpen"}, {"line_up", "node_playState"},
      {"chat", "node_chat"},
  };
  std::vector<const char*> shown;
  for (const auto& [name, outlet] : icons) {
    if (layout.get(outlet).isVisible()) shown.push_back(name);
  }
  base::log::info("The city shows the icons {}", fmt::join(shown, " "));
}

void home_icons::serverOpenCallback(HomeView& home) {
  // The button's visibility stands in for the activity being valid, which also covers callers
  // other than a tap on the button.
  if (home.find("bn_serverOpen")->isVisible()) home_popups::openMissions(home);
}

}  // namespace client
