/*
 * Turns a two-sided card on a tap and can lay it over the screen as a modal. A subclass hands over
 * its faces with setSides, which also gives the card its size, so that call has to come before
 * showModal. A touch that begins and ends on the card starts the flip if turnsOver agrees.
 */
#include "client/view/component/card/FlipCard.h"

#include "client/framework/Localization.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "img/oribitCard/OribitCard.plist";
constexpr double kHalfFlipSeconds = 0.2;
constexpr int kFlipAction = 1;
constexpr int kMaskOpacity = 180;
constexpr float kHintFontSize = 22;
constexpr Color kHintColor = Color::hex(0xf6e9c6);

}  // namespace

FlipCard::FlipCard(int priority) : _touchPriority(priority) {
  FrameCache::Instance().addSheet(kSheet);
  const auto began = [this](const Touch& touch) {
    // A touch outside isn't claimed, so no ended call follows; the subclass hears of it through
    // onTouchOutside.
    if (hitArea().contains(touch.location)) return true;
    onTouchOutside();
    return false;
  };
  listenToTouches(
      *this, {.priority = priority, .swallows = true, .began = began, .ended = [this](const Touch& touch) {
                onTouchEnded(touch);
              }});
}

void FlipCard::setSides(const NodePtr& front, const NodePtr& back) {
  setSize(front->size());
  _front = addChild(front);
  _back = addChild(back);
  _front->setName("cardFront");
  _back->setName("cardBack");
  for (Node* side : {_front, _back}) {
    side->setAnchor(anchor::kCenter);
    side->setPosition(size().center());
  }
  showSide();
}

void FlipCard::showModal(ModalPlaces places) {
  const auto screen = make<Layer>();
  const float middle = screen->size().width / 2;
  setPosition(Vec2(middle, places.card) - size().center());

  auto* close = screen->add<Button>("#orbit_guanbi0.png", "#orbit_guanbi1.png");
  close->setName("closeCard");
  close->setPosition(middle, places.closeButton);
  // The button sits one below the card's priority and the mask one above: with -1131 they get
  // -1132 and -1130, so the button is asked before the card and the card before the mask.
  close->setTouchPriority(_touchPriority - 1);
  close->touchedDown.connect(this, [this](Button&) {
    FrameCache::Instance().removeSheet(kSheet);
    remove();
  });

  auto* hint = screen->add<Label>(_tr("click_to_rollover"), kHintFontSize, kHintColor);
  hint->setOutline(colors::kBlack);
  hint->setPosition(middle, places.hint);
  screen->addChild(this);
  _view = Mask::show({.opacity = kMaskOpacity, .priority = _touchPriority + 1, .item = screen});
}

// Where the card lies when it is flat, so that it can be tapped in mid-turn.
Rect FlipCard::hitArea() const {
  const Size scaled = size() * scaleX();
  return parent()->toWorldTransform().bounds({position() + size().center() - scaled.center(), scaled});
}

void FlipCard::onTouchEnded(const Touch& touch) {
  const Rect area = hitArea();
  if (area.contains(touch.location) && turnsOver(touch)) flip(touch.location.x <= area.center().x ? 1 : -1);
}

void FlipCard::flip(float direction) {
  // The state changes at once, the faces only halfway through. A second tap in mid-turn drops the
  // pending swap and runs its own, which shows whichever side the state then names.
  _cardState = _cardState == State::eFront ? State::eBack : State::eFront;
  stopAction(kFlipAction);
  // The second half starts at 270 instead of 90, so that the new face comes in from its edge
  // unmirrored and ends upright at 360.
  run(sequence(flipCard(kHalfFlipSeconds, 0, 90 * direction), call([this] { showSide(); }),
               flipCard(kHalfFlipSeconds, 270 * direction, 360 * direction)),
      kFlipAction);
}

void FlipCard::showSide() {
  _front->setVisible(_cardState == State::eFront);
  _back->setVisible(_cardState == State::eBack);
}

}  // namespace client
