/*
 * Draws one card's share of the damage as a token, a bar and a number that counts up while the bar
 * grows. The card's group picks the column, and the bar's callbacks drive the number. Without
 * damage the entry stays at "0" with an empty bar.
 */
#include "client/view/battle/result/DamageEntry.h"

#include "base/Date.h"
#include "base/Saturating.h"
#include "client/view/battle/token/BattleCardView.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

// The enemy's column mirrors the player's.
struct Column {
  const char* name;
  // The direction is the bar's horizontal scale: at -1 the bar grows leftward from barX.
  float x, tokenX, barX, numberX, direction;
  const char* fill;
};
constexpr Column kOwn{"ownDamage", 50, 0, 40, 135, 1, "#battle_result_damage_progress_green.png"};
constexpr Column kEnemy{"enemyDamage", 385, 160, 115, 35, -1, "#battle_result_damage_progress_red.png"};

constexpr float kTokenScale = 0.8f;
constexpr float kTokenY = 35;
constexpr float kBarY = 5;
constexpr float kNumberY = 47;
constexpr int64_t kCountSteps = 1000;
constexpr char kNumberFont[] = "client/widget/words/card_name/number_skillup.fnt";

}  // namespace

DamageEntry::DamageEntry(const BattleCardPtr& card, int64_t value, int64_t largest) {
  const Column& column = card->getGroup() == BattleSide::Blue ? kOwn : kEnemy;
  setPositionX(column.x);
  auto* bar = add<ProgressBarView>("#battle_result_damage_progress_bg.png", column.fill);
  bar->setAnchorPoint(anchor::kBottomLeft);
  bar->setPosition(column.barX, kBarY);
  bar->setScaleX(column.direction);
  bar->setPercent(0);
  if (const auto token = BattleCardView::makeStill(card)) {
    addChild(token)->setPosition(column.tokenX, kTokenY);
    token->setScale(kTokenScale);
    token->hideVitals();
  }
  auto* number = add<BitmapLabel>("0", kNumberFont);
  number->setName(column.name);
  number->setPosition(column.numberX, kNumberY);
  // This also keeps the division below away from zero.
  if (value <= 0 || largest <= 0) return;

  // Rounded up, so that small values still move: 500 gives a step of 1, not 0, and 2500 a step of
  // 3. The cap at `value` stops the last step from overshooting.
  const int64_t step = base::ceilDiv(value, kCountSteps);
  bar->setUpdateCallback({this, [=, count = std::make_shared<int64_t>()] {
                            *count = std::min(base::saturatedSum(*count, step), value);
                            number->setText(std::to_string(*count));
                          }});
  // 300 out of a largest 1200 fills the bar to 25. The finish writes the exact value, wherever the
  // count has got to.
  bar->startProgressing({this, [=] { number->setText(std::to_string(value)); }}, 0, 100.0 * value / largest);
}

}  // namespace client
