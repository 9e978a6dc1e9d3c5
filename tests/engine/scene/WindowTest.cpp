#include "engine/app/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/base/Folders.h"

namespace engine {
namespace {

SDL_Window* theWindow() {
  Uint32 id = 1;
  while (!SDL_GetWindowFromID(id)) ++id;
  return SDL_GetWindowFromID(id);
}

// Without a display a window cannot be minimised, but it can be hidden.
TEST(EngineWindow, OutOfSightTheGameIsInTheBackgroundAndItsMusicRests) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
  Window window("test", Size(320, 480));
  base::Files files(support::contentFolder());
  Engine engine(window.size());
  Director::Instance().replaceScene(make<Scene>());
  Audio::Instance().playMusic("bgm/music_login.mp3");

  base::Owner owner;
  std::vector<std::string> heard;
  for (const std::string topic : {kEnterBackground, kEnterForeground}) {
    notifications().observe(topic, &owner, [&heard, topic] {
      heard.push_back(topic + (Audio::Instance().isMusicPlaying() ? " music" : " silence"));
    });
  }
  int frame = 0;
  scheduler().everyFrame({&owner, [&frame] {
                            if (++frame == 2) SDL_HideWindow(theWindow());
                            if (frame == 5) SDL_ShowWindow(theWindow());
                            if (frame == 8) Director::Instance().quit();
                          }});
  window.run(engine);

  EXPECT_THAT(heard, testing::ElementsAre("APP_ENTER_BACKGROUND silence", "APP_ENTER_FOREGROUND music"));
}

}  // namespace
}  // namespace engine
