/*
 * Shows floating numbers for damage and healing, and words for a miss or a block. Numbers hang on
 * an inner node 40 points up, words on the view itself, and two counters spread them over fixed
 * points so that neighbours do not cover each other. Their actions remove them at the end, so the
 * view keeps no pointers to them.
 */
#include "client/view/battle/effect/BattleCardDamageView.h"

#include "client/view/battle/effect/Pictures.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr char kCureFont[] = "client/widget/words/battle_number/battle_number_green.fnt";
constexpr int kBlockWord = 3033001;
constexpr int kMissWord = 3033002;
constexpr double kLargestNumber = 9999999;
constexpr Vec2 kNumberPoints[] = {{-20, -5}, {30, 30}, {-30, 0}, {20, 40}};
constexpr Vec2 kWordPoints[] = {{0, -10}, {0, 30}};
constexpr double kEmphasisTime = 0.618;
// A number grows for this share of its time.
constexpr double kGrowth = 0.7;

// Over 0.4 seconds the number grows for 0.28 and fades for 0.12, rising all the while.
Action floatUp(double seconds, float rise) {
  return spawn(sequence(easeBounceOut(scaleTo(seconds * kGrowth, 1.1f)),
                        easeOut(fadeOut(seconds * (1 - kGrowth)), 0.2)),
               moveBy(seconds, {0, rise}));
}

// A multi-hit is tested first, so its critical shares float up like the others. A single critical
// swells for about 0.43 seconds, then holds for 0.19 without rising or fading.
Action motionOf(PbDamageType type, bool isMultiHit) {
  if (isMultiHit) return floatUp(0.35, 50);
  if (type != PbDamageType::DamageCritical) return floatUp(0.4, 30);
  return sequence(easeElasticOut(scaleTo(kEmphasisTime * kGrowth, 1.618f)),
                  delay(kEmphasisTime * (1 - kGrowth)));
}

}  // namespace

BattleCardDamageView::BattleCardDamageView() { _effectNode->setPosition(0, 40); }

void BattleCardDamageView::onDamage(double damage, PbDamageType type, double delaySeconds, bool isMultiHit) {
  if (type != PbDamageType::DamageMiss) {
    const bool isCure = type == PbDamageType::DamageCure;
    // Clamped before the cast, since a double outside the range of int has no defined result. The
    // fraction is cut off: 12.7 shows as 12.
    const auto shown = static_cast<int>(std::clamp(damage, -kLargestNumber, kLargestNumber));
    auto* label = _effectNode->add<BitmapLabel>((isCure ? "+" : "-") + std::to_string(shown),
                                                isCure ? kCureFont : kDamageFont);
    // The counter is raised first, so the first number stands at {30, 30} and the fourth at {-20,
    // -5}.
    if (!isMultiHit) label->setPosition(kNumberPoints[++_count % std::size(kNumberPoints)]);
    label->setScale(0.6f);
    label->setVisible(delaySeconds <= 0);
    label->run(sequence(delay(delaySeconds), showSelf(), motionOf(type, isMultiHit), removeSelf()));
  }
  // A block shows its number and its word; a miss shows just the word.
  onDamageType(type);
}

void BattleCardDamageView::onDamageType(PbDamageType type) {
  if (type == PbDamageType::DamageMiss) showWords(kMissWord);
  if (type == PbDamageType::DamageBlock) showWords(kBlockWord);
}

void BattleCardDamageView::showWords(int picture) {
  if (picture == 0) return;
  Node* word = addPicture(*this, picture, kWordPoints[++_wordCount % std::size(kWordPoints)]);
  word->setScale(0.1f);
  word->run(sequence(spawn(easeOut(fadeOut(kEmphasisTime), 0.1), easeBounceOut(scaleTo(kEmphasisTime, 1))),
                     removeSelf()));
}

}  // namespace client
