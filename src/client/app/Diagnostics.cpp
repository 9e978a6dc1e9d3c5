/*
 * Reads the debug settings once, in the constructor, and turns them into scheduled jobs: a log
 * line about memory and a label with the frame rate. A setting changed later neither starts nor
 * stops a job. Both callbacks receive the elapsed time from the scheduler and combine it with
 * counters that live between calls.
 */
#include "client/app/Diagnostics.h"

#include "base/Log.h"
#include "base/Memory.h"
#include "client/config/GameInitConfig.h"
#include "client/view/component/ShowErrorView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "shell/device/Device.h"

namespace client {
using namespace engine;
namespace {

constexpr double kMemoryLogSeconds = 30;
constexpr double kFrameRateSeconds = 1;
constexpr int kAboveEverything = std::numeric_limits<int>::max();

void showError(const std::string& text) {
  Director::Instance().runningScene()->addChild(make<ShowErrorView>(), kAboveEverything)->setMessage(text);
}

}  // namespace

Diagnostics::Diagnostics() {
  if (settings().DEBUG > 0) base::log::setConsoleLevel(base::log::Level::Debug);
  if (settings().DEBUG_MEM) scheduler().every(kMemoryLogSeconds, {this, &Diagnostics::logMemory});
  if (settings().DEBUG_FPS) {
    scheduler().inEveryWakingFrame({this, [this] { ++_frames; }});
    scheduler().every(kFrameRateSeconds, {this, &Diagnostics::showFrameRate});
  }
  if (shell::device().isDebugBuild) _errorDisplay.emplace(showError);
}

void Diagnostics::logMemory(double elapsed) {
  _uptime += elapsed;
  base::log::info("MEMORY USED: {:.2f} MB, UPTIME: {:04.2f}s", base::residentKilobytes() / 1000.0, _uptime);
}

void Diagnostics::showFrameRate(double elapsed) {
  // The scene owns the label and this class holds it only weakly, so a new one is made in the
  // running scene once the former has gone.
  if (!_frameRate) {
    _frameRate = Director::Instance().runningScene()->addChild(make<Label>(), kAboveEverything);
    _frameRate->setAnchor({0, 0});
    _frameRate->setOutline(colors::kBlack);
  }
  // Taking the count also zeroes it, so a reading covers only the frames since the last one. At a
  // time scale of 2, 30 frames in an elapsed 1 give "60.0 fps".
  _frameRate->setText(
      fmt::format("{:.1f} fps", std::exchange(_frames, 0) * scheduler().timeScale() / elapsed));
}

}  // namespace client
