/*
 * Shows the heads as they were before the fight and runs their bars to where the cards stand now.
 * The old cards are matched by id with those in the package, so the fight's rewards must already
 * be applied when the row is built. The new level appears through showNewLevel, called either when
 * the bar fills or when its run ends.
 */
#include "client/view/battle/result/CardProgressRow.h"

#include "client/model/battle/result/CardProgress.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

// A head with the room around it.
constexpr Size kPlace{114, 124};
constexpr size_t kPerRow = 4;
constexpr float kLeft = -285;
constexpr Vec2 kBarPosition{-kPlace.width / 2 + 12, -56};
constexpr int kOldShareLayer = 2;
constexpr double kRunDelay = 0.5;
constexpr int kLevelUpZ = 200;
constexpr double kRiseSeconds = 1;
constexpr Vec2 kRise{0, 30};
// The mark rises over the face and ends in its middle, clear of the troop and leader badges above and of
// the level below.
constexpr Vec2 kLevelUpStart{0, -32};

// The first four heads go above the origin and the rest below. Index 0 lands at (114 - 285, 62) =
// (-171, 62), and index 5, second in the lower row, at (-57, -62).
Vec2 placeOf(size_t index) {
  const bool isUpper = index < kPerRow;
  const size_t column = (isUpper ? index : index - kPerRow) + 1;
  return {column * kPlace.width + kLeft, (isUpper ? 1 : -1) * kPlace.height / 2};
}

}  // namespace

CardProgressRow::CardProgressRow(const CardList& lineUp) {
  setName("cardProgress");
  // Counts heads placed and not cards given, so a card that has left the package leaves no gap.
  // Three heads move the row by (57, -62).
  size_t count = 0;
  for (const CardPtr& before : lineUp) {
    if (const CardPtr after = package().getCardById(before->getId()))
      addHead(before, after, placeOf(count++));
  }
  // A single row stands in the middle.
  if (count <= kPerRow) setPosition((kPerRow - count) * kPlace.width / 2, -kPlace.height / 2);
}

void CardProgressRow::addHead(const CardPtr& before, const CardPtr& after, Vec2 position) {
  auto* head = add<CardHeadView>(before);
  head->setLvFadeEnabled(false);
  head->setPosition(position);

  const CardProgress progress = CardProgress::between(*before, *after);
  auto* bar =
      head->add<ProgressBarView>("#battle_result_progress_card_bg.png", "#battle_result_progress_card.png",
                                 "#battle_result_progress_card2.png");
  bar->setAnchorPoint(anchor::kBottomLeft);
  bar->setPosition(kBarPosition);
  bar->setPercent(progress.start);
  bar->setPercent(progress.start, kOldShareLayer);
  // Once a level is passed, none of the bar is old experience, so the layer of the old share drops
  // to 1.
  const auto showNewLevel = [head, bar, after] {
    head->setCard(after);
    bar->setPercent(1, kOldShareLayer);
  };
  bar->setFullPercentCallback({head, showNewLevel});

  const bool hasRisen = after->getLevel() > before->getLevel();
  head->scheduleOnce(kRunDelay, [=] {
    // A run that ends exactly on a level passes no lap.
    const auto finish = [=] {
      // If the bar has already filled on the way, this only sets the same state again.
      if (hasRisen) showNewLevel();
    };
    // A negative start or end means there is nothing to run.
    if (progress.start >= 0 && progress.end >= 0)
      bar->startProgressing({head, finish}, progress.start, progress.end);
    if (!hasRisen) return;
    Node* mark = head->addChild(make<Sprite>("#battle_result_level_up.png"), kLevelUpZ);
    mark->setName("cardLevelUp");
    mark->setPosition(kLevelUpStart);
    mark->run(moveBy(kRiseSeconds, kRise));
  });
}

}  // namespace client
