/*
 * Finds the card that the first win of a chapter's hidden stage gives and shows it as a head that
 * can be tapped. Each call of show searches again, from the chapter's normal track to the stage's
 * first drops and their rewards, and the result is kept in the head alone.
 */
#include "client/view/scenario/HiddenStageTip.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/item/Reward.h"
#include "client/model/scenario/ScenarioChapter.h"
#include "client/view/component/card/CardHeadView.h"
#include "config/campaign.pb.h"
#include "config/item.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kFirstChapterWithHiddenStage = 2;

// 0 when the first win gives none.
int cardOfHiddenStage(const ScenarioChapter& chapter) {
  const auto& track = chapter.getNormalCheckPoints();
  const auto hidden =
      std::ranges::find(track, StageConfig::StageTypeNormalHide, &StageCheckPoint::getStageType);
  if (hidden == track.end()) throw std::runtime_error("normal hide stage not found");
  const auto& stage = (*hidden)->getFirstStage()->row();
  // Drops are tried in their listed order and the first card reward ends the search, so a second
  // card would not show.
  for (const int dropId : stage.first_drop()) {
    const auto* drop = AllConfig::drop().find(dropId);
    if (!drop) {
      base::log::warning("Stage {} names drop {}, which has no row; the hidden stage's tip passes it by",
                         stage.id(), dropId);
      continue;
    }
    for (const auto& triple : drop->drop_data()) {
      if (const Reward reward = Reward::from(triple); reward.type == kRewardCard) return reward.configId;
    }
  }
  return 0;
}

}  // namespace

HiddenStageTip::HiddenStageTip() {
  Button* button = nullptr;
  Node* headPlace = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("btnHiddenTip", button).outlet("headPlace", headPlace).on("cardHandler", [this] {
    // The button passes its tap on only while the head is visible, because a hidden head may still
    // carry the card of a chapter shown before.
    if (_head->isVisible()) _head->onClickHeadCallBack();
  });
  addChild(Layouts::Instance().load("HiddenStageTip.ccbi", binding));
  _head = headPlace->add<CardHeadView>();
  _head->setLvVisible(false);
  _head->enableClick(true);
  // A head's own priority would take taps through the popups that cover it.
  _head->setHeadClickPriority(button->touchPriority());
}

void HiddenStageTip::show(const ScenarioChapter& chapter) {
  setVisible(chapter.getId() >= kFirstChapterWithHiddenStage);
  // Chapter 1 leaves here, before the search that throws when a track has no hidden stage.
  if (!isVisible()) return;
  const int configId = cardOfHiddenStage(chapter);
  // An id of 0 hides the head alone; the rest of the tip stays visible.
  _head->setVisible(configId > 0);
  if (configId > 0) _head->setCardByConfigId(configId);
}

}  // namespace client
