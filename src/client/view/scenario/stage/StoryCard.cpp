/*
 * Closes the card on a single tap, either at once or after shrinking, and then calls _onClosed.
 * Only leave() makes that call, so a card removed from outside stays silent. The ticker's cover is
 * held from entering to exiting the screen.
 */
#include "client/view/scenario/stage/StoryCard.h"

#include "client/view/notice/NoticeView.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/input/Touch.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTouchPriority = -128;
constexpr double kSpringSeconds = 0.5;
constexpr double kSpringPeriod = 0.6;
constexpr float kFirstScale = 0.2;
constexpr float kLastScale = 0.1;

}  // namespace

StoryCard::StoryCard(std::string name, Leaving leaving, base::Callback<void()> onClosed)
    : BaseView(std::move(name)), _leaving(leaving), _onClosed(std::move(onClosed)) {
  listenToTouches(*this, {.priority = kTouchPriority,
                          .swallows = true,
                          .began = [this](const Touch&) { return _touchEnabled; },
                          .ended = [this](const Touch&) { onTap(); }});
  entered.connect(this, [this] { _tickerCover = coverTickerOver(*this); });
  exited.connect(this, [this] { _tickerCover.reset(); });
}

void StoryCard::popIn() {
  setScale(kFirstScale);
  run(easeElasticOut(scaleTo(kSpringSeconds, 1), kSpringPeriod));
}

void StoryCard::onTap() {
  // Cleared first, so that a second tap during the shrinking cannot start another closing.
  _touchEnabled = false;
  if (_leaving == Leaving::AtOnce) return leave();
  // The opening spring may still be running and would pull the scale against the shrinking.
  stopAllActions();
  run(sequence(easeElasticIn(scaleTo(kSpringSeconds, kLastScale), kSpringPeriod), call([this] { leave(); })));
}

void StoryCard::leave() {
  removeFromParent();
  _onClosed();
}

}  // namespace client
