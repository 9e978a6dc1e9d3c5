/*
 * Draws a bar of up to two fills and animates it over a distance that may exceed 100 %.
 * startProgressing creates a Run and a frame timer; advance then moves the run on, reports its
 * laps and draws the rest through setPercent, which also renews the label. Callbacks may stop or
 * replace the run, so _run is compared again after they are called.
 */
#include "client/view/component/controls/ProgressBarView.h"

#include <algorithm>
#include <cmath>

#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr double kLap = 100;
constexpr float kLabelFontSize = 18;
constexpr float kLabelOutline = 2;

// Short runs are slowed down so that they can be seen, and very long ones hurried.
double secondsPerLap(double distance) {
  // The time is for 100 %, not for the whole run: a distance of 5 takes 0.1 s, 200 takes 1 s and
  // 600 takes 1.8 s.
  if (distance < 10) return 2;
  if (distance < 50) return 1;
  return distance > 500 ? 0.3 : 0.5;
}

}  // namespace

struct ProgressBarView::Run {
  Action onDone;
  double from;
  double to;
  int layer;
  double elapsed = 0;
  int lapsDone = 0;

  // Rising or falling, a run ends on its target itself, so that a falling bar does not stop a step above
  // the value that it was given.
  double value() const {
    // From 40 to 250 the distance is 210 at 0.5 s a lap, so after 0.15 s 30 is covered and the
    // value is 70.
    const double distance = std::abs(to - from);
    const double covered = kLap * elapsed / secondsPerLap(distance);
    return covered >= distance ? to : from + std::copysign(covered, to - from);
  }
  // A lap that ends on the target itself leaves the bar full instead.
  bool isLapDue() const {
    // From 40 to 250 laps fall due at 100 and 200. From 0 to 200 only the one at 100 does, and the
    // bar ends at 200 - 100 = 100.
    const double lapEnd = kLap * (lapsDone + 1);
    return to > from && lapEnd <= value() && lapEnd < to;
  }
};

ProgressBarView::ProgressBarView(SpriteFrame background, SpriteFrame fill1, SpriteFrame fill2) {
  // Nothing is built without these two pictures; the anchor, the size and the label can only be
  // used on a bar that has both.
  if (!background || !fill1) return;
  _background = add<Sprite>(std::move(background));
  _fills[0].timer = add<ProgressTimer>(std::move(fill1));
  if (fill2) _fills[1].timer = add<ProgressTimer>(std::move(fill2));
  _label = add<Label>("", kLabelFontSize);
  _label->setOutline(colors::kBlack, kLabelOutline);
}

Node* ProgressBarView::getFill(int layer) const { return _fills[indexOf(layer)].timer; }

void ProgressBarView::setAnchorPoint(Vec2 point) {
  _background->setAnchor(point);
  for (const Fill& fill : _fills) {
    // The fills are siblings of the background, not its children, so they must be moved after it
    // whenever its anchor changes.
    if (fill.timer) fill.timer->setPosition(_background->boundingBox().center());
  }
  const auto [width, height] = getContentSize();
  _label->setPosition(width / 2 * (1 - point.x) - 0.2f * width + 45, height / 2 * (1 - point.y));
}

// Only the width counts: 150 on a background 200 wide gives a scale of 0.75. The label, a child of
// the bar, is stretched with it.
void ProgressBarView::setContentSize(Size size) { setScaleX(size.width / getContentSize().width); }

Size ProgressBarView::getContentSize() const { return _background->size(); }

void ProgressBarView::setLabelEnabled(bool enabled) {
  // Enabling writes no text yet; the next setPercent does.
  _labelEnabled = enabled;
  if (!enabled) _label->setText({});
}

std::string ProgressBarView::labelText() const {
  const Player* player = gameData().getCurrentPlayer();
  if (!player) return {};
  if (_type == Type::spirit) return raw_format("%d/%d", player->getSpirit(), player->getMaxSpirit());
  if (player->getTalentBankLevel() <= 0) return {};
  return raw_format("%d/%d", player->getTalentBankPoints(), player->getTalentBankMaxPoint());
}

void ProgressBarView::setPercent(double percent, int layer) {
  if (_labelEnabled) _label->setText(labelText());
  Fill& fill = _fills[indexOf(layer)];
  if (!fill.timer) return;
  // The value is kept as given and only the drawing is limited: after 130 the fill is full, while
  // getPercent gives 130.
  fill.percent = percent;
  fill.timer->setPercentage(percent > 0 ? static_cast<float>(std::min(percent, kLap)) : 0);
}

void ProgressBarView::startProgressing(Action onDone, double from, double to, int layer) {
  // Leaves before endRun, so a run already going carries on.
  if (from == to) return;
  // A run that is replaced ends without its onDone being called.
  endRun();
  _run = std::make_shared<Run>(Run{std::move(onDone), from, to, layer});
  _ticker = scheduleEachFrame([this](double seconds) { advance(seconds); });
}

void ProgressBarView::stopProgressBar() {
  endRun();
  _fullPercentCallback = {};
}

void ProgressBarView::endRun() {
  _ticker.cancel();
  _run.reset();
}

void ProgressBarView::advance(double seconds) {
  const auto run = _run;  // Any callback may stop it, or start another.
  run->elapsed += seconds;
  _updateCallback();
  // One long frame may pass several laps, and each gets its own call. The loop ends as soon as a
  // callback has stopped or replaced the run.
  while (_run == run && run->isLapDue()) {
    ++run->lapsDone;
    _fullPercentCallback();
  }
  if (_run != run) return;

  setPercent(std::max(run->value() - kLap * run->lapsDone, 0.0), run->layer);
  if (run->value() != run->to) return;
  // Comes before onDone, which may start the next run; ending afterwards would cancel that one.
  // The local pointer keeps this run alive for the call.
  endRun();
  run->onDone();
}

}  // namespace client
