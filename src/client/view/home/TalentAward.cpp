/*
 * Shows the signs at the talent building and answers Talent's events while the home screen is up.
 * enter() sets a handler for each of five events and leave() clears the same five, so the two
 * lists must be kept in step. A change in production sets the award's picture and visibility, and
 * collected points appear as a toast. Level-ups are counted, so that one looping animation can
 * stand for several at a time.
 */
#include "client/view/home/TalentAward.h"

#include <fmt/format.h>

#include "client/manager/ResManager.h"
#include "client/model/hub/Feature.h"
#include "client/model/player/Player.h"
#include "client/model/talent/Talent.h"
#include "client/view/component/controls/LayerClick.h"
#include "client/view/component/toast/Toast.h"
#include "client/view/home/HomeTop.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "protocol/talent.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kAwardPriority = -129;
constexpr int kUpgradeAnimation = 5020197;
constexpr Vec2 kUpgradePlace{-100, 0};
constexpr float kToastHeight = 0.4f;
constexpr char kPulse[] = "income";

}  // namespace

TalentAward::TalentAward(Layout& homeLayout)
    : _place(homeLayout.get("node_talent_icon")), _doneSign(homeLayout.get("anim_talent")) {
  LayoutBinding binding(*this);
  binding.outlet("sprite_talent_award", _award).on("onAnimFinishCallback", this, &TalentAward::pulseAgain);
  _icon = _place.addChild(Layouts::Instance().load("TalentAward.ccbi", binding));
  // A hidden node takes no touch, so there is nothing to tap until points wait.
  LayerClick(*_award,
             {.inside = [](Vec2) { Talent::Instance().collectPoints(); }, .priority = kAwardPriority});
}

void TalentAward::enter(HomeTop& header) {
  _header = &header;
  Talent::SetEvent(&TalentEvents::TALENT_GETPOINT, &TalentAward::showCollected, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, &TalentAward::onUpgradeRunning, this);
  Talent::SetEvent(&TalentEvents::BANK_LEVELUP, &TalentAward::onUpgradeRunning, this);
  Talent::SetEvent(&TalentEvents::TALENT_PRODUCE_CHANGED, &TalentAward::updateTalentData, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, &TalentAward::onUpgradesEnded, this);
  // Comes after the handlers are set, so that an event raised from here on finds them in place.
  Talent::Instance().RecallTimer();
}

void TalentAward::leave() {
  Talent::SetEvent(&TalentEvents::TALENT_GETPOINT, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP, nullptr, this);
  Talent::SetEvent(&TalentEvents::BANK_LEVELUP, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_PRODUCE_CHANGED, nullptr, this);
  Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, nullptr, this);
}

void TalentAward::updateTalentData() {
  const auto product = Talent::getCurrentProduct();
  // Until there is a product, the feature is open and the talent data is there, the sign stays as
  // it is.
  if (!product || !Talent::CanOpenCheck() || !player().isTalentInited()) return;
  const int64_t points = player().getTalentBankPoints();
  // The exchange stores the new value and compares the old one in a single step. _oldTalentValue
  // starts empty, so the first call refreshes the header, and later calls do so only when the
  // points differ.
  if (std::exchange(_oldTalentValue, points) != points && _header) _header->showTalentPoints();
  _award->setFrame(product->isFull ? "#talent_income_full.png" : "#talent_income.png");
  _award->setVisible(product->shown != 0);
  if (_award->isVisible()) _icon->timelines().play(kPulse);
}

void TalentAward::pulseAgain() {
  // Playing the timeline again each time it finishes keeps the pulse going. A hidden award breaks
  // the chain, and updateTalentData() starts it again once the award is visible.
  if (_award->isVisible()) _icon->timelines().play(kPulse);
}

void TalentAward::showCollected(const proto::TalentGetPointResultS2C& reply) {
  Toast::showIconNum({.text = fmt::format("+{}", reply.point()),
                      .icon = reply.double_point() ? "#talent_crit.png" : "#talent_talent.png",
                      .position = {screenCenter().x, screenSize().height * kToastHeight}});
}

void TalentAward::onUpgradeRunning() {
  // Only the first of several level-ups creates the animation; the others just raise the count.
  if (!_upgradeAnimation) _upgradeAnimation = _res(kUpgradeAnimation).loopIn(_place, kUpgradePlace);
  ++_upgradeCount;
}

void TalentAward::onUpgradesEnded(EndedTalents& talents, BankLevelUp& bank) {
  // The bank and each ended talent count separately: a finished bank and two ended talents lower
  // the count by three.
  if (bank.status == BankStatus::BANK_LEVELUP_DONE) onUpgradeDone();
  for (size_t ended = 0; ended < talents.size(); ++ended) onUpgradeDone();
}

void TalentAward::onUpgradeDone() {
  // The count stops at 0, so an end whose start was not counted here cannot make it negative and
  // upset later level-ups.
  if (_upgradeCount > 0) --_upgradeCount;
  // The animation goes with the last level-up: if two are running, the first end leaves the count
  // at 1 and the loop stays.
  if (_upgradeCount == 0 && _upgradeAnimation) std::exchange(_upgradeAnimation, nullptr)->removeFromParent();
  _doneSign.setVisible(true);
}

}  // namespace client
