/*
 * Lays the cards side by side in one container, a screen's width apart, and moves the container to
 * turn the page. A drag shifts it directly, and on release turnPage settles it on a page. The
 * close button removes the view and emits `closed`, on which the opener can go on.
 */
#include "client/view/battle/result/CardReveal.h"

#include "client/model/item/Card.h"
#include "client/view/component/card/CardHeadLargeView.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

// Before everything on the sheet beneath; its own button is a child, and so goes first.
constexpr int kPriority = -129;
constexpr float kSeedScale = 0.02f;
constexpr double kGrowSeconds = 0.85;
constexpr float kLeastSwipe = 10;
constexpr double kTurnSeconds = 0.3;

}  // namespace

CardReveal::CardReveal(const std::vector<int>& configIds, Vec2 origin)
    : BaseView("CardReveal"), _pageCount(static_cast<int>(configIds.size())) {
  LayoutBinding binding(*this);
  binding.outlet("cardNode", _pages)
      .outlet("swipeHint", _swipeHint)
      .on("closeHandler", this, &CardReveal::closeHandler);
  addChild(Layouts::Instance().load("anim_GetCard.ccbi", binding))->timelines().play("GetCard");
  _swipeHint->setVisible(_pageCount > 1);
  addPages(configIds, origin);

  setTouchPriorityWithin(*this, kPriority);
  listenToTouches(*this,
                  {.priority = kPriority,
                   .swallows = true,
                   .moved =
                       [this](const Touch& touch) {
                         // A turn still running would pull against the finger, so it is stopped
                         // first.
                         _pages->stopAllActions();
                         _pages->setPositionX(_pages->position().x + touch.delta().x);
                       },
                   .ended = [this](const Touch& touch) { turnPage(touch.location.x - touch.start.x); }});
}

void CardReveal::addPages(const std::vector<int>& configIds, Vec2 origin) {
  for (int page = 0; page < _pageCount; ++page) {
    auto* face = _pages->add<CardHeadLargeView>(std::make_shared<Card>(configIds[page]));
    face->setPosition(screenCenter() + Vec2(page * screenSize().width, 0));
    // Pages after the first wait at full size off screen; only the first grows from the origin.
    if (page > 0) continue;
    face->setPosition(origin);
    face->run(easeElasticOut(moveTo(kGrowSeconds, screenCenter())));
    face->getCardLayer().setScale(kSeedScale);
    face->getCardLayer().run(easeElasticOut(scaleTo(kGrowSeconds, 1)));
  }
}

void CardReveal::turnPage(float swipe) {
  // A swipe of -40 on page 0 leads to page 1, and one of 40 stays at 0. Up to 10 either way the
  // page stays and slides back into place. There must be at least one page, or the bounds of the
  // clamp would cross.
  if (std::abs(swipe) > kLeastSwipe) _page = std::clamp(_page + (swipe < 0 ? 1 : -1), 0, _pageCount - 1);
  _pages->stopAllActions();
  _pages->run(moveTo(kTurnSeconds, {-_page * screenSize().width, 0}));
}

void CardReveal::closeHandler() {
  removeFromParent();
  closed.emit();
}

}  // namespace client
