#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/app/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/base/Folders.h"
#include "support/base/LogWatch.h"

namespace engine {

inline void PrintTo(const Vec2& v, std::ostream* out) { *out << v.x << ", " << v.y; }
inline void PrintTo(const Color& c, std::ostream* out) {
  *out << fmt::format("{} {} {} {}", c.r, c.g, c.b, c.a);
}

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2(x, y)).length() < 0.01f; }
MATCHER_P(LooksLike, c, "") { return std::max({abs(arg.r - c.r), abs(arg.g - c.g), abs(arg.b - c.b)}) <= 3; }

// A headless engine with an empty scene running, and an empty folder for its files.
class Stage : public testing::Test {
protected:
  static constexpr double kFrame = 0.05;

  Stage() {
    scheduler().setFrameInterval(kFrame);
    director.replaceScene(make<Scene>());
    scene = director.runningScene();
  }

  void write(const std::string& name, std::string_view text) {
    base::writeFileAtomically(folder.path() / name, text);
  }
  void write(const std::string& name, const Bitmap& picture) { picture.savePng(folder.path() / name); }
  // A callback that adds the word to `events`.
  std::function<void()> note(std::string word) {
    return [this, word] { events += (events.empty() ? "" : " ") + word; };
  }
  // The pixel above and to the right of a point of the screen.
  static Color at(const Bitmap& picture, int x, int y) { return picture.at(x, picture.height() - 1 - y); }
  Color pixel(int x, int y) const { return at(director.snapshot(), x, y); }

  std::string events;
  support::LogWatch log;
  support::TempFolder folder;
  base::Files files{folder.path()};
  base::Random random{1};
  Engine engine;
  Director& director = Director::Instance();
  Scene* scene;
};

}  // namespace engine
