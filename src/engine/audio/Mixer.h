#pragma once

#include <memory>
#include <string>

namespace engine {

// The open sound device, with the sounds that it has loaded. Files are named by their full paths.
class Mixer {
public:
  // Nothing when there is no device.
  static std::unique_ptr<Mixer> open();
  // The same, on a thread that is not SDL's own, which then ends: what SDL kept for it is let go.
  static std::unique_ptr<Mixer> openAndEndThread();
  ~Mixer();

  void loadMusic(const std::string& path);
  void playMusic(const std::string& path);
  void stopMusic();
  void setMusicPaused(bool paused);

  void loadEffect(const std::string& path);
  void playEffect(const std::string& path, int id);
  void stopEffect(int id);
  void stopAllEffects();

  void setVolumes(double music, double effects);

private:
  struct Sounds;

  Mixer();

  std::unique_ptr<Sounds> _sounds;
};

}  // namespace engine
