/*
 * Passes music and effects on to the engine's audio as two switches allow. The current tune is
 * remembered even while music is off, so that switching it on can start it. The switches are read
 * from the store once, at construction, and toggling changes them in memory only.
 */
#include "client/manager/SoundManager.h"

#include "engine/audio/Audio.h"
#include "shell/store/KeyValueStore.h"

namespace client {
namespace {

constexpr double kEffectsVolume = 1;
constexpr double kMusicVolume = 0.35;

engine::Audio& audio() { return engine::Audio::Instance(); }

// Any value other than the exact text "false" counts as on.
bool isSwitchedOn(const char* key) { return shell::KeyValueStore::Instance().getString(key) != "false"; }

}  // namespace

SoundManager::SoundManager() : _musicOn(isSwitchedOn(kMusicKey)), _sndOn(isSwitchedOn(kSoundKey)) {
  for (const char* tune : kAllTunes) audio().preloadMusic(tune);
  for (const char* effect : kAllEffects) audio().preloadEffect(effect);
  audio().setEffectsVolume(kEffectsVolume);
  audio().setMusicVolume(kMusicVolume);
}

void SoundManager::playBgm(const std::string& file) {
  const bool isOtherTune = std::exchange(_curBgm, file) != file;
  // Asking again for the tune that is already playing does not restart it.
  if (_musicOn && (isOtherTune || !audio().isMusicPlaying())) startTune();
}

int SoundManager::playEffect(const std::string& file) { return _sndOn ? audio().playEffect(file) : 0; }

void SoundManager::stopEffect(int id) { audio().stopEffect(id); }

bool SoundManager::toggleMusic() {
  _musicOn = !_musicOn;
  _update();
  return _musicOn;
}

bool SoundManager::toggleSnd() {
  _sndOn = !_sndOn;
  _update();
  return _sndOn;
}

void SoundManager::_update() {
  if (!_musicOn) return audio().stopMusic();
  audio().resumeMusic();
  // Resuming can leave silence, as when the tune was chosen while music was off; it is then
  // started afresh.
  if (!audio().isMusicPlaying() && !_curBgm.empty()) startTune();
}

void SoundManager::startTune() {
  audio().playMusic(_curBgm);
  audio().setMusicVolume(kMusicVolume);
}

}  // namespace client
