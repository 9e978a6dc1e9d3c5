#pragma once

#include <string>

#include "base/Service.h"
#include "client/config/SoundFiles.h"

namespace client {

// Music and sound effects, under the player's two switches.
class SoundManager : public base::Service<SoundManager> {
public:
  // The keys under which the settings screen stores the switches, as "true" or "false".
  static constexpr char kMusicKey[] = "music_on";
  static constexpr char kSoundKey[] = "sound_on";

  SoundManager();

  void playBgm(const std::string& file);
  // Gives the effect's id, or 0 while effects are off.
  int playEffect(const std::string& file);
  void stopEffect(int id);

  bool isMusicOn() const { return _musicOn; }
  bool isSoundOn() const { return _sndOn; }
  // Each gives the switch's new state.
  bool toggleMusic();
  bool toggleSnd();
  // Applies the music switch.
  void _update();

private:
  void startTune();

  bool _musicOn;
  bool _sndOn;
  std::string _curBgm;
};

inline void _playBgm(const std::string& file) { SoundManager::Instance().playBgm(file); }
inline int _playSnd(const std::string& file) { return SoundManager::Instance().playEffect(file); }

}  // namespace client
