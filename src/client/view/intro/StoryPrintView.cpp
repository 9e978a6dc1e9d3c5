/*
 * Prints a text on a timer and then leaves for the battle or the nickname screen. A touch during
 * printing completes the text; afterwards a tap leaves, and so does a two-second timer if the
 * printing ran to its end untouched.
 */
#include "client/view/intro/StoryPrintView.h"

#include "base/Utf8.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr int kPageZ = 300;
constexpr float kLineWidth = 520;
constexpr double kSecondsPerCharacter = 0.05;
constexpr double kLingerSeconds = 2;

}  // namespace

// _unprinted is a view into _str, so _str must not change while the page lives.
StoryPrintView::StoryPrintView(std::string text, bool isEnterBattle)
    : BaseView("StoryPrintView"),
      _str(std::move(text)),
      _isEnterBattle(isEnterBattle),
      _listener(listenToTouches(*this, {.priority = kPriority,
                                        .swallows = true,
                                        .began = [this](const Touch&) { return onTouchBegan(); },
                                        .ended = [this](const Touch&) { moveOn(); }})) {
  LayoutBinding binding(*this);
  binding.outlet("storyText", _label).outlet("storyTapHint", _tapHint);
  addChild(Layouts::Instance().load("StoryPrintView.ccbi", binding), kPageZ);
  schedule(kSecondsPerCharacter, [this] {
    if (!_unprinted.empty()) return printNext();
    finishPrinting();
    // Must follow finishPrinting, whose unscheduleAll would otherwise drop this timer too.
    scheduleOnce(kLingerSeconds, [this] { moveOn(); });
  });
}

void StoryPrintView::printNext() {
  const std::string character(base::utf8::prefix(_unprinted, 1));
  _unprinted.remove_prefix(character.size());
  const std::string printed = _label->text();
  _label->setText(printed + character);
  // Earlier lines already fit, so only the newest character can make the label too wide; it then
  // starts a new line.
  if (_label->size().width > kLineWidth) _label->setText(printed + '\n' + character);
}

void StoryPrintView::finishPrinting() {
  unscheduleAll();
  while (!_unprinted.empty()) printNext();
  _printFinished = true;
  _tapHint->setVisible(true);
}

bool StoryPrintView::onTouchBegan() {
  if (_printFinished) return true;
  finishPrinting();
  // Refusing the touch keeps its end from calling moveOn, so the tap that completes the text does
  // not also leave the page.
  return false;
}

void StoryPrintView::moveOn() {
  // Switching off both the touches and the timers keeps the page from navigating twice.
  _listener.setEnabled(false);
  unscheduleAll();
  if (_isEnterBattle) {
    navigator().go(route::Battle{fight::Intro{}});
  } else {
    navigator().go(route::Nickname{});
  }
}

}  // namespace client
