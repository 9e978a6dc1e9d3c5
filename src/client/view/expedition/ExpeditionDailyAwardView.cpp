/*
 * Fills the popup once, in its constructor, from the player's daily score: the score picks the
 * tier reached, whose items go in the first strip, and that tier leads to the next one for the
 * second strip. While the popup is on the scene, the top and bottom bars are hidden.
 */
#include "client/view/expedition/ExpeditionDailyAwardView.h"

#include "client/framework/Localization.h"
#include "client/model/expedition/Expedition.h"
#include "client/view/component/controls/RewardStrip.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {}  // namespace

ExpeditionDailyAwardView::ExpeditionDailyAwardView(const Expedition& model)
    : ModalPopup("ExpeditionDailyAwardView", kPriority) {
  LayoutBinding binding(*this);
  binding.outlet("labelTodayScore", _firstText)
      .outlet("labelNextScore", _secondText)
      .outlet("nodeTodayAward", _firstAward)
      .outlet("nodeNextAward", _secondAward)
      .on("canleHandler", this, &ModalPopup::close);
  loadLayout(binding.requireEveryOutlet(), "board");
  _firstText->setText("");
  // Cleared up front because the second text is written only if a higher tier exists; at the
  // highest one it stays blank and no second strip is made.
  _secondText->setText("");

  // Before the first full data there is no record: nothing has been scored today.
  const auto& self = model.getSelfPvpBaseData();
  const int score = self ? self->getDailyScore() : 0;
  const Expedition::ScoreTier tier = Expedition::scoreTierOf(score);
  const RewardStrip::Cells cells{.width = kCellSide};
  RewardStrip::showIn(*_firstAward, tier.items, kPriority, cells);
  _firstText->setText(_tr("get_battle_score_today%{score}", {{"score", score}}));
  if (const auto next = Expedition::nextScoreTier(tier)) {
    RewardStrip::showIn(*_secondAward, next->tier.items, kPriority, cells);
    _secondText->setText(_tr("get%{score}to_get_award", {{"score", next->score}}));
  }
}

void ExpeditionDailyAwardView::onEnter() {
  ModalPopup::onEnter();
  runningScene().setTopVisible(false);
  runningScene().setBottomVisible(false);
}

// Undoes onEnter in reverse: the bars return before the base class leaves.
void ExpeditionDailyAwardView::onExit() {
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
  ModalPopup::onExit();
}

}  // namespace client
