/*
 * Lets the player pay for shakes of the money tree and plays their effect. Each entry subscribes
 * to the shake replies and refreshes the figures. startCharge() tests the count and the money
 * before it asks the model to shake; the reply reaches chargeResult(), which floats the gains,
 * starts the effect and updates the figures. The effect loops its timeline until a timer ends it,
 * and _isPlaying ties the looping, the restart and the stop together.
 */
#include "client/view/activity/ActivityMoneyTree.h"

#include <fmt/format.h>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/MoneyTree.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kLeafSparkleRes = 6010011;
constexpr int kCoinsRes = 6010012;
constexpr int kBurstRes = 6010024;
constexpr int kHaloRes = 3022057;
constexpr float kLeafSpread = 120;
constexpr float kBurstAbove = 360;
constexpr float kWordBelow = 150;
constexpr float kWordRise = 80;
constexpr float kWordSink = 100;
constexpr double kEffectSeconds = 1;
constexpr int kEffectTimerTag = 1;
constexpr int kVipPopupZ = 100;

constexpr Color kCountOpen{32, 143, 0};
constexpr Color kCountSpent{201, 1, 1};

MoneyTree& tree() { return Activity::Instance().moneyTree(); }

void toastNoTimes() { prompts().toast(_tr("has no times"), Prompts::Place::Low); }

}  // namespace

ActivityMoneyTree::ActivityMoneyTree(ActMenu menu) : ActivityTab(menu, "ActivityMoneyTree") {
  LayoutBinding binding(*this, "ActivityMoneyTreeCCB");
  Label* curCost = nullptr;
  Label* gained = nullptr;
  Label* description = nullptr;
  Label* times = nullptr;
  Label* preHitRate = nullptr;
  binding.outlet("node_body", _body)
      .outlet("node_coinAnim", _coinAnim)
      .outlet("label_costMoney", _costMoney)
      .outlet("label_gainCoin", _gainCoin)
      .outlet("label_count", _count)
      .outlet("label_curCost", curCost)
      .outlet("label_gained", gained)
      .outlet("label_montryDesc", description)
      .outlet("label_times", times)
      .outlet("label_preHitRate", preHitRate)
      .outlet("label_hitRate", _hitRate)
      .outlet("bn_charge", _charge)
      .outlet("sprite_bg2", _tree)
      .outlet("node_halo", _haloPlace)
      .outlet("mAnimationManager", _timelines)
      .on("startCharge", [this] { startCharge(); })
      .on("playFinishCallback", [this] { playFinishCallback(); })
      .on("backCallback", &ActivityTab::backToHall);
  // The outlets are filled by this load, so the texts can be set only after it.
  addChild(Layouts::Instance().load("ActivityMoneyTree.ccbi", binding.requireEveryOutlet()));
  curCost->setText(_tr("current_cost"));
  gained->setText(_tr("gain") + ":");
  description->setText(_tr("moneytree_desc"));
  times->setText(_tr("times"));
  preHitRate->setText(_tr("NEXT_HIT_RATE"));
  const Size leaves = _tree->size();
  // One sparkle stands on each side of the middle: on leaves 500 wide they are at x 130 and 370.
  for (const float side : {-kLeafSpread, kLeafSpread})
    _res(kLeafSparkleRes).showIn(*_tree, {leaves.width / 2 + side, leaves.height * 0.6f});
}

void ActivityMoneyTree::onEnter() {
  ActivityTab::onEnter();
  _body->setPositionY(screenSize().height - stripHeight());
  // The tree hears its shakes only while it shows; the model applies them whatever shows.
  listen(tree().shaken(), &ActivityMoneyTree::chargeResult);
  // Shakes may have been applied while the tab was away, so the figures are read again at each
  // entry.
  updateInfo();
}

void ActivityMoneyTree::onExit() {
  ActivityTab::onExit();
  // A stop still pending must not fire once the tab has left.
  _stopTimer.cancel();
}

// The price shown is that of the next shake, hence used + 1: at 3/10 it is the price of the
// fourth. At 10/10 there is no next shake, so cost and gain are blank, while the hit rate is still
// written.
void ActivityMoneyTree::updateInfo() {
  const int used = MoneyTree::getUsedCount();
  const int max = MoneyTree::getCountsMax();
  _count->setText(fmt::format("{}/{}", used, max));
  if (used < max) {
    _count->setColor(kCountOpen);
    _costMoney->setText(fmt::format("{}", MoneyTree::priceOf(used + 1)));
    _gainCoin->setText(fmt::format("{}", MoneyTree::baseGain()));
  } else {
    _count->setColor(kCountSpent);
    _costMoney->setText("");
    _gainCoin->setText("");
  }
  _hitRate->setText(MoneyTree::percentText(MoneyTree::nextHitRate()));
}

void ActivityMoneyTree::startCharge() {
  _playSnd(SFX_CLICK);
  const int used = MoneyTree::getUsedCount();
  if (used >= MoneyTree::getCountsMax()) {
    // The Japanese build sells no VIP levels for more shakes.
    if (Localization::getLanguageType() == LanguageType::JPN) return toastNoTimes();
    // More shakes come with a higher VIP level: the VIP info lists what each level adds.
    prompts().ask({.text = _tr("add_buy_counts_after_vip_up"),
                   .onConfirm = {this, [] { ActivityHall::gotoVipPrivilegeView(); }},
                   .confirmNormalFrame = "goumai.png",
                   .confirmPressedFrame = "goumai1.png",
                   .sceneZ = kVipPopupZ});
    return;
  }
  // This is the same price that updateInfo() shows. The reply can still refuse for money or count,
  // and chargeResult() answers that with a message of its own.
  if (player().getMoney() < MoneyTree::priceOf(used + 1)) return gameData().notifyForPoorMoney();
  tree().shake();
}

void ActivityMoneyTree::chargeResult(const proto::UseMoneyTreeResult& reply) {
  using Reply = proto::UseMoneyTreeResult;
  switch (reply.result()) {
    case Reply::success: {
      // The gains and the burst come from the model, not from the reply, so the model must have
      // taken in the shake before this handler runs.
      const GainedItems& gains = tree().lastShake().gains;
      prompts().floatGains(gains);
      startPlayAnim(tree().isBurst());
      updateInfo();
      return;
    }
    case Reply::money_limit: return gameData().notifyForPoorMoney();
    case Reply::daily_times_limit: return toastNoTimes();
    default: return;
  }
}

// A burst clears any running effect first, which resets _isPlaying and lets the block below build
// everything anew. A plain shake during an effect adds nothing and only moves the end: shakes at 0
// and 0.6 seconds give one effect that stops at 1.6.
void ActivityMoneyTree::startPlayAnim(bool isBurst) {
  if (isBurst) stopPlayAnim();
  if (!_isPlaying) {
    _isPlaying = true;
    _timelines->play("treasure");
    _res(kCoinsRes).showIn(*_coinAnim);
    if (isBurst) {
      _res(kBurstRes).showIn(*_coinAnim, {0, kBurstAbove});
      // The halo is left out if its resource gives nothing. It hangs under _haloPlace, out of
      // reach of the clearing of _coinAnim, so _halo is kept for stopPlayAnim() to remove it.
      if (Res halo = _res(kHaloRes)) {
        _halo = _haloPlace->addChild(halo.node);
        _halo->setScale(1.6f);
        _halo->run(repeatForever(rotateBy(2.7, 360)));
      }
      auto word = engine::make<Sprite>("#act_baoji.png");
      word->setScale(0.2f);
      word->setPosition({0, -kWordBelow});
      // The word grows from scale 0.2 to 2 while it rises from y -150 to -70, with an elastic
      // swing, and then begins to sink and fade.
      word->run(sequence(
          spawn(easeElasticOut(scaleTo(0.5, 2), 0.6), easeElasticOut(moveBy(0.5, {0, kWordRise}), 0.6)),
          spawn(moveBy(2, {0, -kWordSink}), fadeOut(1.6))));
      _coinAnim->addChild(word);
    }
  }
  // The earlier stop is dropped first, or it would cut the prolonged effect short.
  _stopTimer.cancel();
  _stopTimer = scheduler().after(kEffectSeconds, {this, [this](double) { stopPlayAnim(); }});
}

// This may be called with nothing playing, as a burst does on an idle tree. Resetting _halo to
// null keeps a second call from removing the same node twice.
void ActivityMoneyTree::stopPlayAnim() {
  _isPlaying = false;
  if (_halo) _halo->removeFromParent();
  _halo = nullptr;
  _coinAnim->removeAllChildren();
}

// The timeline is started again as long as the effect lasts; once stopPlayAnim() has cleared the
// flag, the current run is the last.
void ActivityMoneyTree::playFinishCallback() {
  if (_isPlaying) _timelines->play("treasure");
}

}  // namespace client
