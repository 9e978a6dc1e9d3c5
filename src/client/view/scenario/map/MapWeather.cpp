/*
 * Keeps at most one weather animation as a child, replacing it when the chapter's effect changes.
 */
#include "client/view/scenario/map/MapWeather.h"

#include <algorithm>
#include <utility>

#include "engine/layout/Layouts.h"

namespace client {
using namespace StageConfig;
namespace {

struct Weather {
  ChapterEffect effect;
  const char* file;
  const char* ownerName;
};
constexpr Weather kWeathers[] = {
    {Chapter_Effect_Cloud, "anim_MapCloud.ccbi", "AnimMapCloudCCB"},
    {Chapter_Effect_Thunder, "anim_MapLightning.ccbi", "AnimMapLightCCB"},
    {Chapter_Effect_Rain, "anim_MapRain.ccbi", "AnimMapRainCCB"},
    {Chapter_Effect_Snow, "anim_MapSnow.ccbi", "AnimMapSnowCCB"},
};

}  // namespace

void MapWeather::show(ChapterEffect effect) {
  // The exchange stores the new effect and compares the old one in a single step. The first call
  // always goes on, since the empty optional equals no effect. An effect without an animation is
  // remembered too.
  if (std::exchange(_lastEffectType, effect) == effect) return;
  removeAllChildren();
  const auto* weather = std::ranges::find(kWeathers, effect, &Weather::effect);
  if (weather == std::end(kWeathers)) return;
  addChild(engine::Layouts::Instance().load(weather->file, engine::LayoutBinding(*this)))
      ->setName(weather->ownerName);
}

}  // namespace client
