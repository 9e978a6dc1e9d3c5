/*
 * Shows the top recharger with a button to praise them or, if that is the player, to claim a
 * bonus. showInfo draws everything from the stored record and ranking, at once on opening and
 * again shortly after either arrives. A tapped button goes through ask, which sends the request
 * and masks the popup; onResult lifts the mask and settles the button. The two buttons are bound
 * while the layout loads, so that has to come before showInfo and the listeners.
 */
#include "client/view/home/popup/RechargeTopView.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/home/Home.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Rankings.h"
#include "client/model/player/Player.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/home/popup/Festoon.h"
#include "client/view/home/popup/RankingHead.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "protocol/home.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHaloDepth = 70;
constexpr float kSparkleDepth = 50;
constexpr float kHeadWidth = 95;
constexpr float kLineFontSize = 24;
constexpr uint32_t kLineColour = 0xffefa5;
constexpr double kRedrawDelay = 0.5;

// How the player's own recharging compares with the head of the present ranking.
std::string comparisonLine(const std::vector<Rankings::Entry>& ranking, bool isTop) {
  // An empty result makes showLine leave the line blank.
  if (ranking.empty()) return {};
  const int64_t own = player().getVipExp();
  if (ranking[0].player.id() == player().getId()) {
    if (ranking.size() < 2) return {};
    // The leader sees the lead over the second: 500 against 320 gives 180. A ranking of one has
    // nobody to compare with.
    return _tr("recharge_top_tips2_%{count}", {{"count", own - ranking[1].player.vip_exp()}});
  }
  // The others see what they lack: 900 at the head against their own 500 gives 400. isTop tells
  // whether the player is the one on record, who may have lost the lead since and then gets a
  // different text.
  const int64_t gap = ranking[0].player.vip_exp() - own;
  return isTop ? _tr("recharge_top_tips4_%{count}", {{"count", gap}})
               : _tr("recharge_top_tips1_%{count}", {{"count", gap}});
}

}  // namespace

RechargeTopView::RechargeTopView(int priority) : ModalPopup("RechargeTopView", priority) {
  engine::LayoutBinding binding(*this);
  binding.outlet("bn_praise", _bnPraise)
      .outlet("bn_fetch", _bnFetch)
      .on("praiseCallback", [this] { ask(&Home::praiseTopRecharger); })
      .on("fetchCallback", [this] { ask(&Home::claimPraiseBonus); })
      .on("rechargeCallback", this, &RechargeTopView::rechargeCallback);
  _layout = &loadLayout(binding);
  Node& background = _layout->get("sprite_bg");
  closeOnTouchOutside(background);
  addFestoon(background, kHaloDepth, kSparkleDepth);
  showInfo();

  Home& home = Home::Instance();
  listen(home.praised(), [this](const Home::PraiseReply& reply) { onResult(reply, *_bnPraise); });
  listen(home.praiseBonusClaimed(), [this](const Home::BonusReply& reply) { onResult(reply, *_bnFetch); });
  listen(home.topRechargerArrived(), &RechargeTopView::updateInfo);
  listen(home.rankingsArrived(), &RechargeTopView::updateInfo);
}

// Unlike other popups it does not wait for the finger to lift.
void RechargeTopView::closeOnTouchOutside(Node& background) {
  // The same check runs in each phase of a touch, so a finger that starts on the background and
  // slides off it closes the popup too. Returning true claims the touch.
  const auto check = [this, &background](const Touch& touch) {
    if (!background.containsWorldPoint(touch.location)) close();
    return true;
  };
  listenToTouches(
      background,
      {.priority = touchPriority(), .swallows = true, .began = check, .moved = check, .ended = check});
}

bool RechargeTopView::closeByBackKey() {
  close();
  return true;
}

void RechargeTopView::updateInfo() {
  // Record and rankings both end up here, since showInfo combines the two.
  scheduleOnce(kRedrawDelay, [this] { showInfo(); });
}

void RechargeTopView::showInfo() {
  const auto& record = Home::Instance().getRechargeTopInfo();
  // Until a record arrives neither button may be used, as there is nobody to praise and no bonus
  // to claim.
  if (!record) {
    _bnPraise->setEnabled(false);
    _bnFetch->setEnabled(false);
    return;
  }
  const auto ranking = Rankings::Instance().getPlayersRank(RankEnum::Vip_Level);
  // While the player on record still heads the ranking, their details come from the ranking,
  // otherwise from the record. Either way it is the same person, so isTop does not depend on the
  // choice.
  const bool stillLeads = !ranking.empty() && ranking[0].player.id() == record->player.id();
  const proto::PlayerSummary& top = stillLeads ? ranking[0].player : record->player;
  const bool isTop = top.id() == player().getId();
  const Home::Bonus bonus = Home::getTopRechargerBonus(top.level(), record->praisedCount);

  showPlayer(top, record->praisedCount);
  showLine("node_tips1", comparisonLine(ranking, isTop));
  showLine("node_tips2",
           isTop ? _tr("recharge_top_tips5_%{count}", {{"count", bonus.amount}}) : bonus.praiseLine);
  // Just one of the buttons is visible, so nobody can praise themselves. Each is enabled while its
  // flag is still 0: the record's for the bonus, the player's own for the praise.
  _bnFetch->setVisible(isTop);
  _bnFetch->setEnabled(record->awardedFlag == 0);
  _bnPraise->setVisible(!isTop);
  _bnPraise->setEnabled(player().getPraisedFlag() == 0);
}

void RechargeTopView::showPlayer(const proto::PlayerSummary& top, int praises) {
  Node& holder = _layout->get("node_playerPic");
  // Half the holder's width is passed as x to place the head in the middle.
  showRankingHead(holder, top.avatar(), kHeadWidth, {holder.size().width / 2, 0});
  _layout->get<TextNode>("label_playerName").setText(top.name());
  _layout->get<TextNode>("label_playerLevel").setText(std::to_string(top.level()));
  _layout->get<TextNode>("label_vipLevel").setText(std::to_string(top.vip_level()));
  _layout->get<TextNode>("label_praiseCount").setText(std::to_string(praises));
}

void RechargeTopView::showLine(const char* holderName, const std::string& text) {
  Node& holder = _layout->get(holderName);
  holder.removeAllChildren();
  if (text.empty()) return;
  auto* line = holder.add<RichText>(text, Size(holder.size().width, 0), kLineFontSize, kLineColour);
  // Centres the line vertically: 24 high in a holder of 60 puts it at 18.
  line->setPositionY((holder.size().height - line->size().height) / 2);
}

void RechargeTopView::ask(void (Home::*request)()) {
  (Home::Instance().*request)();
  // The mask stops a second tap while the answer is out. If none comes in time, Home is told to
  // stop waiting as well.
  _requestMask.add(*this, {this, [] { Home::Instance().stopWaitingForPraise(); }});
}

// Serves both reply types, which share the names Success and Result_Name.
template <class Reply>
void RechargeTopView::onResult(const Reply& reply, Button& tapped) {
  // The mask goes before the result is looked at, so a refusal frees the popup too.
  _requestMask.remove();
  if (reply.result() != Reply::Success) return Home::handleErrorCode(Reply::Result_Name(reply.result()));
  // Nothing is redrawn here, so the button is disabled by hand. After an error it stays enabled
  // for another try.
  tapped.setEnabled(false);
  prompts().floatGains(Home::Instance().gained());
}

void RechargeTopView::rechargeCallback() {
  navigator().go(route::Shop{ShopCurViewType::PAY});
  close();
}

}  // namespace client
