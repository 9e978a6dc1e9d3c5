// Preloaded into the real client when it runs without a display: each line "x y" on its standard input is a
// click at that point of the window.
#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>

namespace {

void pushButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.button = {
      .type = type, .button = SDL_BUTTON_LEFT, .state = type == SDL_MOUSEBUTTONDOWN, .x = x, .y = y};
  SDL_PushEvent(&event);
}

void takeClick() {
  static const int unbuffered = std::setvbuf(stdin, nullptr, _IONBF, 0);
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  int x = 0;
  int y = 0;
  char line[32];
  if (unbuffered != 0 || poll(&input, 1, 0) <= 0 || !std::fgets(line, sizeof line, stdin)) return;
  if (std::sscanf(line, "%d %d", &x, &y) != 2) return;
  pushButton(SDL_MOUSEBUTTONDOWN, x, y);
  pushButton(SDL_MOUSEBUTTONUP, x, y);
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
  static const auto realPoll = reinterpret_cast<decltype(&SDL_PollEvent)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  const int hasEvent = realPoll(event);
  if (!hasEvent) takeClick();
  return hasEvent;
}
