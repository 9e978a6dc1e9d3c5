#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// Every tune and effect of the game is recorded in one channel, so mixing in one loses nothing; it halves
// what each effect held ready takes, and the mixing. The sound system spreads it over the speakers.
constexpr int kMono = 1;
// About 46 ms of sound a turn. Waking the mixing thread for a turn costs about as much as decoding the music
// for it, so turns twice as long spare some 0.2 % of a core wherever music plays. A sound may wait for the
// turn being mixed and the one queued before it is heard: about 90 ms at most, 45 ms with shorter turns.
constexpr int kBufferSamples = 2048;
constexpr int kVoices = 32;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

// Sounds of one kind, each loaded once. One that cannot be read is logged and stays silent.
template <class Sound>
class Shelf {
public:
  Shelf(Sound* (*load)(const char*), void (*free)(Sound*)) : _load(load), _free(free) {}

  Sound* get(const std::string& path) {
    if (const auto known = _sounds.find(path); known != _sounds.end()) return known->second.get();
    Sound* sound = _load(path.c_str());
    if (!sound) base::log::error("{}: is not a sound: {}", path, Mix_GetError());
    _sounds.emplace(path, Held(sound, _free));
    return sound;
  }

private:
  using Held = std::unique_ptr<Sound, void (*)(Sound*)>;

  Sound* (*_load)(const char*);
  void (*_free)(Sound*);
  std::map<std::string, Held> _sounds;
};

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Without a sound card the sound libraries write their complaints straight to the console, where a player
// would read them as the game's errors. While it lives, what they write goes to a file, which `end` reads.
class ConsoleCapture {
public:
  ConsoleCapture() : _file(std::tmpfile()), _console(_file ? dup(STDERR_FILENO) : -1) {
    std::fflush(stderr);
    if (_console >= 0) dup2(fileno(_file), STDERR_FILENO);
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ~ConsoleCapture() { end(); }

  std::string end() {
    std::string said;
    if (_console >= 0) {
      std::fflush(stderr);
      dup2(_console, STDERR_FILENO);
      close(std::exchange(_console, -1));
      std::rewind(_file);
      for (int c; (c = std::fgetc(_file)) != EOF;) said += static_cast<char>(c);
    }
    if (_file) std::fclose(std::exchange(_file, nullptr));
    while (!said.empty() && said.back() == '\n') said.pop_back();
    return said;
  }

private:
  std::FILE* _file;
  int _console;
};

// Empty when the device is open, else why not.
std::string openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return std::string("the sound system does not start: ") + SDL_GetError();
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples) == 0) return {};
  std::string failure = std::string("no sound device opens: ") + Mix_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return failure;
}

}  // namespace

struct Mixer::Sounds {
  Shelf<Mix_Music> tunes{Mix_LoadMUS, Mix_FreeMusic};
  Shelf<Mix_Chunk> effects{Mix_LoadWAV, Mix_FreeChunk};
};

std::unique_ptr<Mixer> Mixer::open() {
  ConsoleCapture capture;
  const std::string failure = openDevice();
  if (const std::string said = capture.end(); !said.empty())
    base::log::info("The sound system said:\n{}", said);
  if (!failure.empty()) base::log::info("Sound: {}", failure);
  return failure.empty() ? std::unique_ptr<Mixer>(new Mixer) : nullptr;
}

std::unique_ptr<Mixer> Mixer::openAndEndThread() {
  auto mixer = open();
  SDL_TLSCleanup();
  return mixer;
}

Mixer::Mixer() : _sounds(std::make_unique<Sounds>()) { Mix_AllocateChannels(kVoices); }

Mixer::~Mixer() {
  _sounds.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::loadMusic(const std::string& path) { _sounds->tunes.get(path); }

void Mixer::playMusic(const std::string& path) {
  stopMusic();
  if (Mix_Music* tune = _sounds->tunes.get(path)) Mix_PlayMusic(tune, kForever);
}

void Mixer::stopMusic() { Mix_HaltMusic(); }

void Mixer::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::loadEffect(const std::string& path) { _sounds->effects.get(path); }

// A voice is grouped under the id of its latest effect, so an old id never stops a newer sound.
void Mixer::playEffect(const std::string& path, int id) {
  Mix_Chunk* effect = _sounds->effects.get(path);
  if (!effect) return;
  if (Mix_Playing(kAllVoices) == kVoices) Mix_HaltChannel(Mix_GroupOldest(kAllVoices));
  if (const int voice = Mix_PlayChannel(kAllVoices, effect, 0); voice >= 0) Mix_GroupChannel(voice, id);
}

void Mixer::stopEffect(int id) { Mix_HaltGroup(id); }

void Mixer::stopAllEffects() { Mix_HaltChannel(kAllVoices); }

void Mixer::setVolumes(double music, double effects) {
  Mix_VolumeMusic(mixerVolume(music));
  Mix_Volume(kAllVoices, mixerVolume(effects));
}

}  // namespace engine
