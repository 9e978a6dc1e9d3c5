/*
 * Draws a boss's hit points as a track, a fill and a crest. Only the fill changes later:
 * updateView rescales it from the boss's current values.
 */
#include "client/view/battle/board/BattleBossInfoView.h"

#include <algorithm>

#include "base/Log.h"
#include "client/manager/ResManager.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTrackPicture = 3025004;
constexpr int kFillPicture = 3025005;
constexpr Vec2 kStretch{2, 1.25};

}  // namespace

BattleBossInfoView::BattleBossInfoView(BattleBossPtr boss) : _boss(std::move(boss)) {
  setName("bossBar");
  add<Sprite>(_resFrame(kTrackPicture))->setPosition(0, 20);
  _fill = add<Sprite>(_resFrame(kFillPicture));
  _fill->setName("bossBarFill");
  // Anchored at its left end, so scaling X shortens the fill from the right.
  _fill->setAnchor(anchor::kLeft);
  _fill->setPosition(-65, 20);
  setScale(kStretch.x, kStretch.y);
  auto* crest = add<Sprite>("#battle_boss_crest.png");
  crest->setPosition(-80, 20);
  // Undoes the bar's stretch for the crest: 2 * 0.5 and 1.25 * 0.8 both give 1.
  crest->setScale(1 / kStretch.x, 1 / kStretch.y);
  updateView();
}

void BattleBossInfoView::updateView() {
  // 750 of 3000 gives 0.25. A maximum of zero counts as empty and avoids the division.
  const double share = _boss->getMaxHp() > 0 ? _boss->getHp() / _boss->getMaxHp() : 0;
  base::log::debug("percent:{:f},hp:{:f},max hp:{:f}", share, _boss->getHp(), _boss->getMaxHp());
  _fill->setScaleX(static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

}  // namespace client
