/*
 * Builds a new node, or loads a sheet, from a numeric resource id. The id gives the kind, the kind
 * picks a config table and a function that builds from its row, and fromRow joins the two, so that
 * a missing row is logged and gives an empty result. Row durations are milliseconds and leave here
 * as seconds.
 */
#include "client/manager/ResManager.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/view/component/animation/CcbiAnim.h"
#include "client/view/component/animation/SequenceAnim.h"
#include "client/view/component/animation/SkeletonAnim.h"
#include "config/resource.pb.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"

namespace client {
using namespace engine;
namespace {

enum Kind { kFile = 1, kSheet, kFrame, kSkeleton, kSequence, kParticles, kLayout };

constexpr double kIdsPerKind = 1e6;
constexpr double kMillisecond = 1e-3;
constexpr float kWholeScale = 10000;
// Two frames more, so that an animation has surely ended when its duration has passed.
constexpr double kDurationMargin = 0.06;

// Rounds to the nearest million, not down: 2,500,000 to 3,499,999 are frames, while 3,600,000 is
// already a skeleton.
int kindOf(int id) { return static_cast<int>(std::floor(id / kIdsPerKind + 0.5)); }

// What `build` makes of the id's row, or an empty result.
template <class Row, class Build>
auto fromRow(schema::Table<Row> table, int id, Build build) -> decltype(build(table.at(id))) {
  if (const Row* row = table.find(id)) return build(*row);
  base::log::error("Can nout found res info by id:{}", id);
  return {};
}

// Only x changes its sign: a row with (30, 20) gives (-30, 20).
template <class Row>
Vec2 offsetOf(const Row& row) {
  return {-static_cast<float>(row.offsetx()), static_cast<float>(row.offsety())};
}

bool loadSheet(int id) {
  return fromRow(AllConfig::plist(), id,
                 [](const auto& row) { return FrameCache::Instance().addSheet(row.path()); });
}

// The sheet is loaded first, since the frame is then looked up by name in the cache.
SpriteFrame frameOf(const cfg::FramesConfig& row) {
  loadSheet(row.plist());
  return FrameCache::Instance().frame(row.playstates());
}

Res makeSkeleton(const cfg::SkeletonAnimsConfig& row) {
  return {make<SkeletonAnim>(row), offsetOf(row), row.duration() * kMillisecond + kDurationMargin};
}

Res makeSequence(const cfg::SequenceAnimsConfig& row) {
  for (const int sheet : row.plists()) loadSheet(sheet);
  auto node = make<SequenceAnim>(row);
  if (row.scale() > 0) node->setScale(row.scale() / kWholeScale);
  // The row's duration counts for one frame step: 50 ms from 0 to 10 gives 0.5 s, and 0.56 s with
  // the margin.
  return {node, offsetOf(row), row.duration() * (row.to() - row.from()) * kMillisecond + kDurationMargin,
          row.is_flip_y() == 1};
}

Res makeParticles(const cfg::PartucleAnimsConfig& row) {
  auto node = make<ParticleSystem>(row.folder() + "/" + row.name());
  node->setAnchor({0.5, 0.5});
  // An effect that does not loop removes itself when finished and reports a duration of 0; an
  // endless one reports the row's.
  if (row.isloop() != 1) {
    node->setRemoveWhenFinished(true);
    return {node};
  }
  node->makeEndless();
  return {node, {}, row.duration() * kMillisecond + kDurationMargin};
}

Res makeLayout(const cfg::CcbiAnimsConfig& row) {
  auto node = make<CcbiAnim>(fmt::format("{}/{}.ccbi", row.folder(), row.ccbi_name()), row.ccbi_name());
  // The length comes from the built layout, not from the row.
  return {node, offsetOf(row), node->getDuration() + kDurationMargin, row.is_flip_y() == 1};
}

}  // namespace

Node* Res::showIn(Node& parent, Vec2 position, int z) const {
  if (!node) return nullptr;
  node->setPosition(position + offset);
  parent.addChild(node, z);
  if (Animation* animation = getAnimation()) animation->play();
  return node.get();
}

Node* Res::loopIn(Node& parent, Vec2 position, int z) const {
  // The loop flag must be set before showIn starts the animation. Without an animation this is the
  // same as showIn.
  if (Animation* animation = getAnimation()) animation->setIsLoop(true);
  return showIn(parent, position, z);
}

SpriteFrame _resFrame(int id) {
  // Every other kind of id is looked up in the sprite table.
  if (kindOf(id) == kFrame) return fromRow(AllConfig::frames(), id, frameOf);
  return fromRow(AllConfig::sprite(), id, [](const auto& row) { return SpriteFrame(row.path()); });
}

Res _res(int id) {
  switch (kindOf(id)) {
    case kFile:
    case kFrame: {
      const SpriteFrame frame = _resFrame(id);
      // An empty frame leaves the node null, so the Res tests false.
      return {frame ? make<Sprite>(frame) : nullptr};
    }
    // The Res is empty even when the sheet loads, so testing it says nothing about success.
    case kSheet: loadSheet(id); return {};
    case kSkeleton: return fromRow(AllConfig::skeletonanims(), id, makeSkeleton);
    case kSequence: return fromRow(AllConfig::sequenceanims(), id, makeSequence);
    case kParticles: return fromRow(AllConfig::partucleanims(), id, makeParticles);
    case kLayout: return fromRow(AllConfig::ccbianims(), id, makeLayout);
    default: base::log::error("Can not found handle res[{}] with type:{}", id, kindOf(id)); return {};
  }
}

}  // namespace client
