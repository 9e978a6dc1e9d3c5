/*
 * Offers to end a replay early, by a right that is looked up once at construction. A granted right
 * shows the real button, a wait counts down to it, and until then a grey one explains what is
 * needed. Skipping marks the battle as finished; the battle is held weakly, so a tap after its end
 * does nothing to it.
 */
#include "client/view/battle/playback/SkipButton.h"

#include "client/model/Prompts.h"
#include "client/model/battle/Battle.h"
#include "engine/layout/Layouts.h"
#include "engine/text/TextNode.h"

namespace client {
using skip_rules::Right;
namespace {

constexpr int kWaitSeconds = 20;
constexpr double kShowDelay = 0.01;

}  // namespace

SkipButton::SkipButton(Battle& battle) : _battle(&battle) {
  engine::LayoutBinding binding(*this);
  binding.outlet("btnSkip", _button)
      .outlet("btnSkipGrey", _greyButton)
      .outlet("labelSkipSeconds", _secondsLeft)
      .on("skip", this, &SkipButton::skip)
      .on("explain", this, &SkipButton::explain);
  addChild(engine::Layouts::Instance().load("SkipButton.ccbi", binding));

  const Right right = skip_rules::rightIn(battle);
  _greyButton->setVisible(right != Right::Never);
  if (right == Right::Granted) allow();
  if (right == Right::AfterWait) countDown();
}

void SkipButton::allow() {
  // This ends the countdown, and must come before the button's own delay is scheduled, or it would
  // cancel that too.
  unscheduleAll();
  _greyButton->setVisible(false);
  _secondsLeft->setVisible(false);
  scheduleOnce(kShowDelay, [this] { _button->setVisible(true); });
}

void SkipButton::countDown() {
  // A replay's time runs faster than the player's.
  const double second = settings().CONFIG_BATTLE_SPEED_RATIO;
  _secondsLeft->setText(std::to_string(kWaitSeconds));
  // At a speed ratio of 2 the label drops by one per 2 s of scheduled time, and the button is
  // allowed after 40.
  schedule(second, [this] { _secondsLeft->setText(std::to_string(std::max(kWaitSeconds - ++_waited, 0))); });
  scheduleOnce(kWaitSeconds * second, [this] { allow(); });
}

void SkipButton::skip() {
  // Hidden first, so that it can't be tapped again.
  _button->setVisible(false);
  if (_battle) _battle->setIsFinish(true);
}

void SkipButton::explain() {
  if (_battle) prompts().toast(skip_rules::whatWouldGrant(_battle->getFightType()));
}

}  // namespace client
