/*
 * Keeps what the game asks for (tune, pause, volumes, background) in its own fields and passes it
 * on only while there is a mixer. Both ways of opening a device end in `use`, which replays those
 * fields into the new mixer, so music asked for in silence is heard once the device is open. Only
 * the opening runs on another thread, and its result comes back through the future.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Wake.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> locate(std::string_view file) {
  auto path = base::Files::Instance().fullPath(std::string(file));
  if (!path) base::log::error("{}: no such sound", file);
  return path;
}

}  // namespace

Audio::Audio() = default;

Audio::~Audio() {
  // A device that is still being opened is closed as soon as it is.
  if (_opening.valid()) _opening.get().reset();
}

bool Audio::openDevice() {
  // Waits for a device that is already being opened rather than opening a second one.
  if (_opening.valid()) return use(_opening.get());
  return _mixer || use(Mixer::open());
}

void Audio::startOpeningDevice() {
  if (_mixer || _opening.valid()) return;
  std::promise<std::unique_ptr<Mixer>> opened;
  _opening = opened.get_future();
  // The loop may be asleep by the time the device is open; the music asked for meanwhile starts at once.
  std::thread([opened = std::move(opened)]() mutable {
    // The value is set before the wake, so the loop finds the future ready when it looks.
    opened.set_value(Mixer::openAndEndThread());
    base::wakeMainLoop();
  }).detach();
}

bool Audio::takeOpenedDevice() {
  using namespace std::chrono_literals;
  // `get` leaves the future invalid, so each opening reaches `use` once and later calls go by
  // `_mixer`.
  if (_opening.valid() && _opening.wait_for(0s) == std::future_status::ready) return use(_opening.get());
  return _mixer != nullptr;
}

bool Audio::use(std::unique_ptr<Mixer> mixer) {
  _mixer = std::move(mixer);
  if (!_mixer) {
    base::log::info("There is no sound device; the game runs silent.");
    return false;
  }
  _mixer->setVolumes(_musicVolume, _effectsVolume);
  if (const auto path = _music.empty() ? std::nullopt : locate(_music)) {
    _mixer->playMusic(*path);
    // Set after the start, since a tune begins unpaused.
    _mixer->setMusicPaused(_paused || _inBackground);
  }
  return true;
}

void Audio::preloadMusic(std::string_view file) {
  // The file is looked up even without a mixer, so a missing one is logged all the same; the
  // loading is not made up for later.
  if (const auto path = locate(file); path && _mixer) _mixer->loadMusic(*path);
}

void Audio::playMusic(std::string_view file) {
  const auto path = locate(file);
  // A missing file also ends the tune that was playing.
  if (!path) return stopMusic();
  _music = file;
  _paused = false;
  if (!_mixer) return;
  _mixer->playMusic(*path);
  if (_inBackground) _mixer->setMusicPaused(true);
}

void Audio::stopMusic() {
  _music.clear();
  if (_mixer) _mixer->stopMusic();
}

void Audio::pauseMusic() {
  _paused = true;
  if (_mixer) _mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
  _paused = false;
  // In the background only the flag changes; `setInBackground(false)` then lets the tune go on.
  if (_mixer && !_inBackground) _mixer->setMusicPaused(false);
}

void Audio::preloadEffect(std::string_view file) {
  if (const auto path = locate(file); path && _mixer) _mixer->loadEffect(*path);
}

int Audio::playEffect(std::string_view file) {
  // The id is used up even when nothing plays.
  const int id = ++_lastEffect;
  if (const auto path = locate(file); path && !_inBackground) {
    if (_mixer) _mixer->playEffect(*path, id);
    // Emitted without a device too, but not for a missing file or in the background.
    effectPlayed.emit(std::string(file));
  }
  return id;
}

void Audio::stopEffect(int id) {
  if (_mixer && id > 0) _mixer->stopEffect(id);
}

void Audio::stopAllEffects() {
  if (_mixer) _mixer->stopAllEffects();
}

void Audio::setMusicVolume(double volume) {
  _musicVolume = std::clamp(volume, 0.0, 1.0);
  if (_mixer) _mixer->setVolumes(_musicVolume, _effectsVolume);
}

void Audio::setEffectsVolume(double volume) {
  _effectsVolume = std::clamp(volume, 0.0, 1.0);
  if (_mixer) _mixer->setVolumes(_musicVolume, _effectsVolume);
}

void Audio::setInBackground(bool inBackground) {
  // The new state is stored even without a mixer, for `use` to read later.
  if (std::exchange(_inBackground, inBackground) == inBackground || !_mixer) return;
  if (inBackground) _mixer->stopAllEffects();
  // A tune that was paused by `pauseMusic` stays paused on the return.
  _mixer->setMusicPaused(_paused || inBackground);
}

}  // namespace engine
