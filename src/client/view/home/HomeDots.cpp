/*
 * Puts badges on the home screen's buildings and icons according to what the models report. redraw
 * goes through the anchors one after another, and show replaces the badge on each, so repeated
 * calls leave one badge at most. Nothing is remembered between redraws except a timer for the
 * boss, which calls redraw again when the boss's cool-down ends. Call it after
 * home_icons::layOutRow, because the sign-in dot depends on whether that icon is visible.
 */
#include "client/view/home/HomeDots.h"

#include <algorithm>

#include "client/common/Clock.h"
#include "client/model/achievement/Achievement.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityMissions.h"
#include "client/model/activity/MonthlySignIn.h"
#include "client/model/activity_stage/ActivityStages.h"
#include "client/model/boss/Boss.h"
#include "client/model/chat/Chat.h"
#include "client/model/draw/Mall.h"
#include "client/model/friend/Friend.h"
#include "client/model/hub/GameData.h"
#include "client/model/liveness/Liveness.h"
#include "client/model/mail/MailBox.h"
#include "client/model/mining/Mining.h"
#include "client/model/package/Package.h"
#include "client/model/quest/Quest.h"
#include "client/model/shop/Shop.h"
#include "client/model/talent/Talent.h"
#include "client/model/tower/Bable.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/home/ActivityList.h"
#include "engine/layout/Layout.h"

namespace client {
using namespace engine;
namespace {

// Identifies the badge among the anchor's children. It must differ from the tags of other children
// there: node_boss also carries the flames that HomeIcons adds under a tag of its own.
constexpr int kBadgeTag = 200;
constexpr int kBadgeZ = 10;
constexpr float kBadgeInset = 5;
constexpr char kFullBadge[] = "#tipFull.png";

// A null result tells show to leave the anchor without a badge.
const char* dotIf(bool isDue) { return isDue ? TipPic::kDefaultFrame : nullptr; }

// True as soon as one card in the battle line-up has a tip.
bool canImproveLineUp() {
  return std::ranges::any_of(package().getBattleCards(),
                             [](const CardPtr& card) { return package().checkCardHasTip(*card); });
}

}  // namespace

void HomeDots::redraw() {
  const Package& bags = package();
  Activity& activity = Activity::Instance();
  const MailBox& mail = MailBox::Instance();
  // One anchor stands for two bags: the full badge appears when either the cards or the equipment
  // have no room for one more.
  show("name_kapai",
       bags.checkCardBagEnoughSpace(1) && bags.checkEquipBagEnoughSpace(1) ? nullptr : kFullBadge);
  // A full bag takes precedence, so the dot for boxes can appear only while there is still room.
  show("name_cangku", bags.checkItemBagEnoughSpace(1) ? dotIf(bags.getIsBoxZorbitValid()) : kFullBadge);
  show("name_haoyou", dotIf(Friend::Instance().hasNewEvent()));
  show("node_task", dotIf(Quest::Instance().hasNewAward().any));
  show("node_mail", dotIf(mail.getHasNewMailForSys() || mail.getHasNewMailForPriv()));
  show("name_chengjiu", dotIf(Achievement::Instance().hasNewEvent()));
  show("name_dianjiangtai", dotIf(Mall::Instance().getHasLotteryNewEvent()));
  show("node_liveness", dotIf(Liveness::canFetchLivenessAwards() || Liveness::hasNewItemToFinish()));
  // A hidden icon gets no dot, whatever the sign-in state.
  show("node_sign", dotIf(_layout.get("node_sign").isVisible() && !activity.signIn().getIsAlreadySigned()));
  show("name_fuben", dotIf(ActivityStages::Instance().hasStageToChallenge()));
  show("name_kuangchang", dotIf(Mining::Instance().hasNewEvent()));
  show("name_tianfu", dotIf(Talent::Instance().hasAnyoneCanUpdate()));
  show("node_actlist", dotIf(_activities.hasTip()));
  _activities.redrawTips();
  show("node_playState", dotIf(canImproveLineUp()));
  show("name_lianhun", dotIf(Shop::Instance().getTipsFlag(ShopCurViewType::Soul)));
  show("name_vipshop", dotIf(Shop::Instance().getTipsFlag(ShopCurViewType::VIP)));
  redrawBossDot();
  show("bn_serverOpen", dotIf(activity.missions().getActMissionTipsState().any));
  show("name_tongtianta", dotIf(Bable::Instance().hasBonusForFetch()));
  show("node_chat", dotIf(Chat::Instance().getHasNewMessage()));
}

void HomeDots::redrawBossDot() {
  const auto boss = Activity::Instance().bosses().getCurActiveBoss();
  // In seconds, and above 0 while the boss is still frozen. Without an active boss it stays 0, so
  // no timer is set.
  const int64_t coolDown = boss ? Clock::Instance().DiffWithServerTime(boss->getFrozenTime()) : 0;
  show("node_boss", dotIf(boss && coolDown <= 0));
  _bossCoolDown.cancel();
  // With 30 seconds left there is no dot yet; after 30 seconds the whole redraw runs, asks for the
  // boss again and finds the cool-down over or sets a new timer.
  if (coolDown > 0) _bossCoolDown = _layout.scheduleOnce(static_cast<double>(coolDown), [this] { redraw(); });
}

void HomeDots::show(const char* anchorName, const char* picture) {
  Node& anchor = _layout.get(anchorName);
  // Done before the test for a picture, so that a badge no longer due disappears.
  anchor.removeChildByTag(kBadgeTag);
  if (!picture) return;
  // Near the top right corner: an anchor of 80 by 60 gets its badge at (75, 55).
  anchor.addChild(make<TipPic>(picture), kBadgeZ, kBadgeTag)
      ->setPosition(anchor.size().width - kBadgeInset, anchor.size().height - kBadgeInset);
}

}  // namespace client
