/*
 * Registers itself with the achievement model as the presenter of banners and builds each banner
 * on the popup layer. A banner is a plate with an outlined text on it and sparkles that sweep
 * across once. The nodes remove themselves through their actions, so the view keeps no record of
 * them.
 */
#include "client/view/achievement/AchievementBannerView.h"

#include "client/manager/ResManager.h"
#include "client/model/achievement/Achievement.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 24;
constexpr Color kYellow{255, 252, 0};
constexpr int kSweepSparkles = 6010004;
constexpr double kSweepSeconds = 1;
constexpr double kSweepRate = 1.5;
constexpr double kFadeRate = 2;
constexpr double kShownSeconds = 2.5;

}  // namespace

AchievementBannerView::AchievementBannerView(Node& popupLayer) : _layer(popupLayer) {
  Achievement::Instance().setBannerPresenter(this);
}

void AchievementBannerView::showAchievementBanner(const std::string& text) {
  const Vec2 centre = screenCenter();
  auto* plate = _layer.add<Sprite>("#common_top_bottom_glod_block.png");
  plate->setName("achievement_banner");
  plate->setPosition(centre);
  auto* label = _layer.add<Label>(text, kFontSize, kYellow);
  label->setPosition(centre);
  // Yellow alone would not read on the pale plate.
  label->setOutline(colors::kBlack);
  auto* sweep = _layer.add<Node>();
  // Starts at the left edge of the text and travels its full width: a label 200 wide centred at
  // 480 is swept from 380 to 580.
  sweep->setPosition({centre.x - label->size().width / 2, centre.y});
  _res(kSweepSparkles).showIn(*sweep);
  // Moving and fading run side by side for the same second, and only then is the node removed.
  sweep->run(sequence(spawn(easeOut(moveBy(kSweepSeconds, {label->size().width, 0}), kSweepRate),
                            easeOut(fadeOut(kSweepSeconds), kFadeRate)),
                      removeSelf()));
  // Held weakly, because the plate may be taken off the layer before the delay is over.
  const base::Weak<Node> shownPlate = plate;
  // The label's action times both nodes, so plate and text vanish together.
  label->run(sequence(delay(kShownSeconds), call([shownPlate] {
                        if (shownPlate) shownPlate->removeFromParent();
                      }),
                      removeSelf()));
}

}  // namespace client
