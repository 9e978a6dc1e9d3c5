/*
 * Registers the numbered sheets of a skeleton, then builds its armature from the matching XML
 * file.
 */
#include "client/view/component/animation/SkeletonAnim.h"

#include "config/resource.pb.h"
#include "engine/anim/Armature.h"
#include "engine/render/FrameCache.h"

namespace client {
namespace {
constexpr double kSpeedScale = 0.5;
}

SkeletonAnim::SkeletonAnim(const cfg::SkeletonAnimsConfig& row) {
  // Folder "a" and name "b" give "a/b/b", hence "a/b/b0.plist" for the first sheet and
  // "a/b/b.xml".
  const std::string stem = fmt::format("{0}/{1}/{1}", row.folder(), row.name());
  for (int sheet = 0; sheet < row.size(); ++sheet) {
    engine::FrameCache::Instance().addSheet(fmt::format("{}{}.plist", stem, sheet));
  }
  _armature = add<engine::Armature>(stem + ".xml", row.armature());
  _armature->setSpeedScale(kSpeedScale);
}

void SkeletonAnim::play() { _armature->play("default"); }

}  // namespace client
