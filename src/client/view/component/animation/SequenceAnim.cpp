/*
 * Collects the numbered frames of a config row once, then plays them on a single sprite at a fixed
 * pace.
 */
#include "client/view/component/animation/SequenceAnim.h"

#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "config/resource.pb.h"
#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"

namespace client {
using namespace engine;

// The row's duration is for one frame, in milliseconds: 100 at a ratio of 1 gives 0.1 seconds.
SequenceAnim::SequenceAnim(const cfg::SequenceAnimsConfig& row)
    : _secondsPerFrame(row.duration() / 1000.0 * settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO),
      _isLoop(row.isloop() != 0) {
  for (int number = row.from(); number <= row.to(); ++number) {
    // A number without a frame is skipped, which shortens the run.
    if (auto frame = FrameCache::Instance().frame(raw_format(row.pattern(), number)))
      _frames.push_back(std::move(frame));
  }
  if (!_frames.empty()) _sprite->setFrame(_frames.front());
}

void SequenceAnim::play() {
  if (_frames.empty()) return;
  const Action frames = animate(_frames, _secondsPerFrame);
  // Ends an earlier run, whose closing hide could otherwise strike this one.
  _sprite->stopAllActions();
  _sprite->setVisible(true);
  _sprite->run(_isLoop ? repeatForever(frames) : sequence(frames, hideSelf()));
}

}  // namespace client
