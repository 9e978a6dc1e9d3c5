/*
 * Draws a check point as a flag and turns a tap on it into a popup or an explanation. setData is
 * the one path by which a check point is drawn, and it can be called again on the same flag
 * whenever the data changes. A tap passes through the drag check and a short bounce before
 * alertPop, which explains a closed check point and hands one that is not closed to the delegate.
 * The outlets are filled by loadLayout, so it must run before anything is drawn.
 */
#include "client/view/scenario/map/MapFlag.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/player/Player.h"
#include "client/view/scenario/map/ScenarioMapView.h"
#include "config/campaign.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
using namespace StageConfig;
namespace {

// An animation by which a flag calls for attention.
struct Marker {
  int normalId;
  int eliteId;
  float height;
  int z;
};
// At z 100 the first animation lies over what the centre node holds at z 0; at z -100 the second
// lies under it.
constexpr Marker kMarkers[] = {{5020158, 5020203, 130, 100}, {5020159, 5020204, 47, -100}};
constexpr int kMarkedFlagZ = 99;
constexpr int kFingerZ = 100;

constexpr int kEliteOverlay = 3060653;
constexpr int kEliteBossOverlay = 3060654;
constexpr int kFirstBossIndex = 10;

constexpr int kGreyOpacity = 125;
constexpr int kFullOpacity = 255;
constexpr int kProgressPerPercent = 100;
constexpr float kDragDistance = 10;
constexpr double kBounceSeconds = 0.07;
constexpr float kBounceScale = 1.3f;

bool isOutOfReach(const StageCheckPoint& checkPoint) {
  const StageType type = checkPoint.getStageType();
  // A guild check point goes by its own state alone, whatever comes before it.
  if (type == StageTypeGuild) return checkPoint.getState() != CheckPointStateOpen;
  if (isHidden(type) || checkPoint.getIndex() == 1) return false;
  // Indexes count from 1 and the track from 0, so check point 5 looks at element 3, which is check
  // point 4. This relies on the track being in index order. The first check point has no
  // forerunner and has already returned.
  return !checkPoint.getChapter()
              ->getTrack(checkPoint.getIsElite())
              .at(checkPoint.getIndex() - 2)
              ->isBeaten();
}

bool isRevealed(const StageCheckPoint& checkPoint) {
  const auto isFinished = [](const CheckPointPtr& other) {
    return other->getState() == CheckPointStateFinished;
  };
  // A hidden check point appears once the main check points of its own track are all finished;
  // others are visible from the start.
  return !isHidden(checkPoint.getStageType()) ||
         std::ranges::all_of(checkPoint.getChapter()->getMainCheckPoints(checkPoint.getIsElite()),
                             isFinished);
}

SpriteFrame bannerOf(const StageCheckPoint& checkPoint) {
  const auto& icons = checkPoint.getChapter()->row().checkpoint_icons();
  const int index = checkPoint.getIndex();
  // Check point 3 takes icons[2]. An index past the end of the list gives an empty frame, which
  // ends in the same exception as a picture that can't be found.
  const SpriteFrame banner = index <= icons.size() ? _resFrame(icons[index - 1]) : SpriteFrame();
  if (!banner) throw std::runtime_error("no picture for check point " + std::to_string(index));
  return banner;
}

void explainLock(const StageCheckPoint& checkPoint) {
  // The level comes first: a player who is too low sees only that reason, even if the stage before
  // is unbeaten as well. A guild check point with enough level gets no message.
  const int level = checkPoint.getReqLevel();
  if (level > player().getLevel()) {
    prompts().toast(_tr("unlock_condition_%{lv}", {{"lv", level}}), Prompts::Place::Low);
  } else if (checkPoint.getStageType() != StageTypeGuild) {
    prompts().toast(_tr("unlock_after_conplete_pre_stage"), Prompts::Place::Low);
  }
}

}  // namespace

MapFlag::MapFlag(CheckPointPtr checkPoint, std::optional<int> touchPriority)
    : BaseView("flag_" + std::to_string(checkPoint->getIndex())) {
  loadLayout();
  // The priority must be set before trackDrags, which derives its own from the button's.
  if (touchPriority) _btnMapFlag->setTouchPriority(*touchPriority);
  trackDrags();
  setData(std::move(checkPoint));
}

void MapFlag::loadLayout() {
  LayoutBinding binding(*this);
  binding.outlet("centre", _centre)
      .outlet("flagContainer", _flagContainer)
      .outlet("flagPicture", _flagPicture)
      .outlet("eliteOverlay", _eliteOverlay)
      .outlet("progress", _progress)
      .outlet("progressBar", _progressBar)
      .outlet("labelPercent", _labelPercent)
      .outlet("usedUpIcon", _usedUpIcon)
      .outlet("canBuyIcon", _canBuyIcon)
      .outlet("numberPlate", _numberPlate)
      .outlet("labelFlagProgress", _labelFlagProgress)
      .outlet("greyStars", _greyStars)
      .outlets("greyStar{i}", _slots)
      .outlets("star{i}", _stars)
      .outlet("btnMapFlag", _btnMapFlag)
      .on("onClickHandler", this, &MapFlag::onClickHandler);
  setSize(addChild(Layouts::Instance().load("MapFlag.ccbi", binding))->size());
  // With the anchor in force and centred, the position from the check point marks the middle of
  // the flag, not its corner.
  setIgnoreAnchor(false);
  setAnchor(anchor::kCenter);
}

// It listens just before the button, so that the verdict is in when the button fires.
void MapFlag::trackDrags() {
  listenToTouches(*this, {.priority = _btnMapFlag->touchPriority() - 1,
                          .began = [this](const Touch& touch) { return isHit(*_btnMapFlag, touch.location); },
                          .ended =
                              [this](const Touch& touch) {
                                const Vec2 way = touch.location - touch.start;
                                // The longer of the two axes decides: a move of (6, 8) counts as 8
                                // and is still a tap, while (11, 0) is a drag. Exactly 10 is a
                                // tap.
                                _isDragged = std::max(std::abs(way.x), std::abs(way.y)) > kDragDistance;
                              }});
}

void MapFlag::setData(CheckPointPtr checkPoint) {
  // The check point is stored first because isGuild and the drawing methods read it from the
  // field.
  _checkPoint = std::move(checkPoint);
  // Without a position of its own the flag stays where it was put.
  if (const auto& place = _checkPoint->getPosition()) setPosition(place->x, place->y);
  setVisible(isRevealed(*_checkPoint));
  drawBanner();
  drawProgress();
  drawStars();
  _numberPlate->setVisible(!isGuild());
  _labelFlagProgress->setText(
      fmt::format("{}-{}", _checkPoint->getChapter()->getId(), _checkPoint->getIndex()));
  showMarkers(_checkPoint->getState() == CheckPointStateOpen, _checkPoint->getIsElite());
  // This comes after the general markers, because for a hidden normal stage it decides anew, by
  // the tries left, whether they show.
  showMapFlagState();
}

void MapFlag::drawBanner() {
  const bool isGrey = isOutOfReach(*_checkPoint);
  _flagPicture->setFrame(bannerOf(*_checkPoint));
  _flagPicture->setGray(isGrey);
  _flagContainer->setOpacity(isGrey ? kGreyOpacity : kFullOpacity);
  _eliteOverlay->setVisible(_checkPoint->getIsElite() && !isGrey);
  // Index 9 still gets the plain elite overlay; 10 and above get the boss one.
  if (_eliteOverlay->isVisible())
    _eliteOverlay->setFrame(
        _resFrame(_checkPoint->getIndex() < kFirstBossIndex ? kEliteOverlay : kEliteBossOverlay));
}

void MapFlag::drawProgress() {
  _progress->setVisible(isGuild());
  if (!isGuild()) return;
  // Progress is stored in hundredths of a percent, and the division drops the rest: 5075 shows as
  // 50%.
  const int percent = _checkPoint->getFirstStage()->getProgress() / kProgressPerPercent;
  _progressBar->setPercentage(percent);
  _labelPercent->setText(std::to_string(percent) + "%");
}

void MapFlag::drawStars() {
  _greyStars->setVisible(!isGuild());
  // With a top grade of 3 and a grade of 2, three grey slots show and two of them are covered by
  // stars.
  for (int star = 0; star < std::ssize(_stars); ++star) {
    _slots[star]->setVisible(star < _checkPoint->getMaxGrade());
    _stars[star]->setVisible(star < _checkPoint->getGrade());
  }
}

void MapFlag::showMapFlagState() {
  const StagePtr stage = _checkPoint->getFirstStage();
  const bool isHiddenNormal = _checkPoint->getStageType() == StageTypeNormalHide;
  // Running out of tries is marked only for hidden normal stages and elite ones; other flags show
  // neither icon.
  const bool isSpent = (isHiddenNormal || _checkPoint->getIsElite()) && stage->getLeftTimesToday() == 0;
  const bool canBuy = isSpent && stage->getPermitBuy() && stage->getIsCanBuyToday().canBuy;
  // The two icons exclude each other: a spent stage shows either that tries can be bought or that
  // they are used up.
  _canBuyIcon->setVisible(canBuy);
  _usedUpIcon->setVisible(isSpent && !canBuy);
  if (isHiddenNormal) showMarkers(stage->getLeftTimesToday() > 0, true);
}

// The pair that is made first stays.
void MapFlag::showMarkers(bool isVisible, bool isElite) {
  // Hiding markers that were never made creates nothing. Once made, they are only switched on and
  // off.
  if (isVisible && _markers.empty()) {
    setZOrder(kMarkedFlagZ);
    for (const Marker& marker : kMarkers) {
      const Res animation = _res(isElite ? marker.eliteId : marker.normalId);
      if (!animation) continue;
      animation.node->setName("openMarker");
      _markers.push_back(animation.loopIn(*_centre, {0, marker.height}, marker.z));
    }
  }
  for (Node* marker : _markers) marker->setVisible(isVisible);
}

void MapFlag::onClickHandler() {
  const auto* map = dynamic_cast<const ScenarioMapView*>(parent());
  // A flag whose parent is not a map has no opening guard to wait for, so there only a drag blocks
  // the tap.
  if (_isDragged || (map && !map->enabledAlert())) return;
  // Stopping the bounce also drops its pending alertPop, so a second tap during the bounce opens
  // the popup once, not twice. The scale is reset because the stop may leave it between 1 and 1.3.
  _flagContainer->stopAllActions();
  _flagContainer->setScale(1);
  _flagContainer->run(sequence(scaleTo(kBounceSeconds, kBounceScale), scaleTo(kBounceSeconds, 1),
                               call([this] { alertPop(); })));
}

void MapFlag::alertPop(const StagePtr& stage) {
  // A reconnect may have made the check point anew since it was drawn.
  if (const StagePtr first = _checkPoint->getFirstStage()) _checkPoint = first->getCheckPoint();
  if (_checkPoint->getState() == CheckPointStateClose) return explainLock(*_checkPoint);
  if (!player().isEnabledEnterBattle() || !getDelegate()) return;
  // Without a stage no difficulty is passed, and the choice is left to the delegate.
  getDelegate()->popCheckPoint(_checkPoint, stage ? std::optional(stage->getDifficultyType()) : std::nullopt);
}

void MapFlag::forceShowMarkEffect() {
  if (_checkPoint->getState() == CheckPointStateClose) return;
  auto* finger = _centre->addChild(make<Sprite>("img/guide/guide_finger.png"), kFingerZ);
  finger->setName("finger");
  finger->setAnchor(anchor::kLeft);
  // The shrink is relative but the return is to exactly 1, so the size does not creep over the
  // loops.
  finger->run(repeatForever(sequence(scaleBy(0.3, 0.95f), scaleTo(0.325, 1))));
}

}  // namespace client
