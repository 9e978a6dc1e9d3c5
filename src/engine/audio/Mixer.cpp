#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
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

}  // namespace

struct Mixer::Sounds {
  Shelf<Mix_Music> tunes{Mix_LoadMUS, Mix_FreeMusic};
  Shelf<Mix_Chunk> effects{Mix_LoadWAV, Mix_FreeChunk};
};

std::unique_ptr<Mixer> Mixer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
      return std::unique_ptr<Mixer>(new Mixer);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return nullptr;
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
