/*
 * Shows the sum of a blow and counts its hits up beside it, then leaves the screen. The static
 * entry puts the view on the screen and starts the count, a repeating timer carries it on, and the
 * step past the last hit stops the timer and starts the removal.
 */
#include "client/view/battle/effect/HitTotalView.h"

#include "client/view/battle/effect/BattleCardDamageView.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/token/TokenStage.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr char kCounterFont[] = "client/widget/words/card_name/combin_number.fnt";
constexpr int kTotalCaption = 3022095;
constexpr int kHitsCaption = 3022094;
constexpr double kSlideTime = 0.1;
constexpr double kCountInterval = 0.1;
constexpr double kLingerTime = 0.85;

}  // namespace

void HitTotalView::show(base::Weak<HitTotalView>& shown, Node& screen, Vec2 from, Vec2 to, int64_t damage,
                        int hits) {
  // A view that still has a parent is kept with its old sum and hit count, so the new `damage` and
  // `hits` go unused then.
  if (!shown || !shown->parent()) {
    shown = screen.addChild(make<HitTotalView>(damage, hits), battle_z::kHitTotal);
    shown->setPosition(from);
    shown->run(moveTo(kSlideTime, to));
  }
  shown->_currentHit = 0;
  shown->countHit();
}

HitTotalView::HitTotalView(int64_t damage, int hits) : _hits(hits) {
  setName("hitTotal");
  const Node* caption = addPicture(*this, kTotalCaption, {-40, -50});
  addPicture(*this, kHitsCaption, {60, 0});
  auto* total = add<BitmapLabel>(std::to_string(damage), BattleCardDamageView::kDamageFont);
  total->setAnchor({0, 0.5});
  total->setPosition(caption->position().x + caption->size().width / 2 + 5, -45);
  _hitLabel = add<BitmapLabel>("", kCounterFont);
  _hitLabel->setPosition(5, 0);
  _timer = schedule(kCountInterval, [this] { countHit(); });
}

void HitTotalView::countHit() {
  // The entry counts hit 1 at once and the timer does the rest. With 3 hits, 2 and 3 follow at 0.1
  // s steps, and the fourth call starts the 0.85 s linger.
  if (++_currentHit <= _hits) return _hitLabel->setText(std::to_string(_currentHit));
  _timer.cancel();
  run(sequence(delay(kLingerTime), removeSelf()));
}

}  // namespace client
