#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Signal.h"

namespace engine {

class Mixer;

// One tune and any number of effects. Without a sound device it behaves the same, in silence.
// A missing file is logged as an error.
class Audio : public base::Service<Audio> {
public:
  Audio();
  ~Audio();

  // Until this succeeds nothing is heard.
  bool openDevice();
  // The same on another thread, since a sound system may take a good part of a second to answer, and the
  // game's first frames do not wait for it. `takeOpenedDevice` takes the device once it is open.
  void startOpeningDevice();
  // Says whether sound is now heard.
  bool takeOpenedDevice();

  void preloadMusic(std::string_view file);
  // Loops until it is stopped or replaced.
  void playMusic(std::string_view file);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  bool isMusicPlaying() const { return !_music.empty() && !_paused && !_inBackground; }
  // The tune that plays or is paused; empty when there is none.
  const std::string& music() const { return _music; }

  void preloadEffect(std::string_view file);
  // Gives the effect's id, which is never 0.
  int playEffect(std::string_view file);
  // Does nothing once that effect has ended.
  void stopEffect(int id);
  void stopAllEffects();

  // From 0 to 1.
  double musicVolume() const { return _musicVolume; }
  double effectsVolume() const { return _effectsVolume; }
  void setMusicVolume(double volume);
  void setEffectsVolume(double volume);

  // While the game is out of sight nothing is heard: the tune waits where it was, effects that play are cut,
  // and new ones are not started. Whatever the game asks meanwhile still counts once it is back.
  void setInBackground(bool inBackground);
  bool isInBackground() const { return _inBackground; }

  base::Signal<const std::string&> effectPlayed;

private:
  bool use(std::unique_ptr<Mixer> mixer);

  std::unique_ptr<Mixer> _mixer;
  std::future<std::unique_ptr<Mixer>> _opening;
  std::string _music;
  bool _paused = false;
  bool _inBackground = false;
  int _lastEffect = 0;
  double _musicVolume = 1;
  double _effectsVolume = 1;
};

}  // namespace engine
