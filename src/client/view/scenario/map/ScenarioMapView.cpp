/*
 * Lays out one track of a chapter as a scrollable map and moves the host's scroll view to a chosen
 * flag. The constructor adds the pictures first, because the background gives the map its size,
 * and then creates one flag per check point. Later updates hand fresh check points to the same
 * flags, found by index.
 */
#include "client/view/scenario/map/ScenarioMapView.h"

#include <algorithm>
#include <stdexcept>

#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/scenario/map/MapFlag.h"
#include "config/campaign.pb.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr double kTapGuardSeconds = 0.1;
constexpr double kGlideSeconds = 0.2;
constexpr int kFlagComponents = 108100;

}  // namespace

ScenarioMapView::ScenarioMapView(base::Weak<ChapterMapHost> host, const ScenarioChapter& chapter,
                                 bool isElite, std::optional<int> flagTouchPriority)
    : BaseView("ScenarioMapView"), _host(std::move(host)), _chapterId(chapter.getId()), _isElite(isElite) {
  scheduleOnce(kTapGuardSeconds, [this] { _enabledAlert = true; });
  const auto& row = chapter.row();
  setSize(
      addPicture(row.map_res(), "Chapter map background res can't be find:" + std::to_string(row.map_res()))
          .size());
  if (row.map_line_res() > 0) addPicture(row.map_line_res(), "Chapter map line res can't be find");
  // Centres the map vertically in the window: a window of 640 and a map of 600 give 20, and a
  // taller map gives a negative offset.
  setPositionY((_host->getScrollView().size().height - size().height) / 2);
  buildMapFlags(flagTouchPriority);
}

Node& ScenarioMapView::addPicture(int resourceId, const std::string& complaint) {
  const Res picture = _res(resourceId);
  if (!picture) throw std::runtime_error(complaint);
  picture.node->setAnchor(anchor::kBottomLeft);
  return *addChild(picture.node);
}

// The chapter is looked up by id at each call, so the map holds no chapter object that could go
// stale.
ChapterPtr ScenarioMapView::getChapter() const { return Scenario::Instance().getChapterById(_chapterId); }

void ScenarioMapView::buildMapFlags(std::optional<int> touchPriority) {
  for (const CheckPointPtr& checkPoint : getChapter()->getTrack(_isElite)) {
    auto* flag = add<MapFlag>(checkPoint, touchPriority);
    flag->setDelegate(_host);
    _flags[checkPoint->getIndex()] = flag;
    // The guide knows each flag by a number made from its index: check point 3 becomes 108103.
    _registNewBirdComponent(kFlagComponents + checkPoint->getIndex(), flag);
  }
}

void ScenarioMapView::updateMapFlags() {
  for (const CheckPointPtr& checkPoint : getChapter()->getTrack(_isElite))
    _flags.at(checkPoint->getIndex())->setData(checkPoint);
}

std::optional<float> ScenarioMapView::lookAtMapFlagByStage(const StagePtr& stage, FlagLook look) {
  if (!stage || !_flags.contains(stage->getCheckPointIndex())) return {};
  MapFlag& flag = *_flags.at(stage->getCheckPointIndex());
  ScrollView& window = _host->getScrollView();
  const float width = window.size().width;
  // Puts the flag in the middle without showing land beyond the edges. With a window of 960 and a
  // map of 2000, a flag at 1200 gives -720, one at 100 gives 0 and one at 1900 gives -1040. A map
  // narrower than the window stays at 0.
  const float x = std::min(std::max(width / 2 - flag.position().x, width - size().width), 0.f);

  if (look.mark) flag.forceShowMarkEffect();
  if (look.autoPop) flag.alertPop(stage);
  if (look.animated) {
    window.glideTo({x, position().y}, kGlideSeconds);
  } else {
    window.setOffset({x, position().y});
  }
  return x;
}

}  // namespace client
