/*
 * Compares the audio object's own account of music and effects with what SDL_mixer reports. The
 * variable SDL_AUDIODRIVER chooses the driver and has to be set before a device is opened: none
 * makes opening fail, and dummy opens a device without sound hardware. Music asked for before the
 * device is there is remembered and starts once it opens. Mix_Playing(-1) counts the effect
 * channels in use, and the music is not among them.
 */
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "ScopedVariable.h"
#include "Stage.h"
#include "engine/audio/Audio.h"

namespace engine {
namespace {

class EngineAudio : public Stage {
protected:
  // Ten seconds of 8-bit mono at 8000 Hz.
  EngineAudio() {
    using namespace std::string_literals;
    // The s suffix is needed because the header contains zero bytes, at which a plain literal
    // would be cut off.
    write("hum.wav",
          "RIFF\xa4\x38\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x80\x38\1\0"s +
              std::string(80000, '\x80'));
  }

  Audio& audio = Audio::Instance();
};

TEST_F(EngineAudio, WithoutADeviceItKeepsItsStateAndStillNamesMissingFiles) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "none");
  EXPECT_FALSE(audio.openDevice());
  audio.playMusic("hum.wav");
  // With no device this tells what the game asked for, not what can be heard.
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  // A stopped tune is forgotten, so resuming must not bring it back.
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  // An effect whose file is missing still returns an id that may be passed on.
  audio.stopEffect(audio.playEffect("sfx/absent.wav"));
  EXPECT_TRUE(log.takeError("sfx/absent.wav"));
}

// The game's first frames do not wait for the sound system, and the tune it asked for meanwhile starts once
// the device is open.
TEST_F(EngineAudio, ADeviceOpenedMeanwhilePlaysTheTuneAskedForBefore) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  audio.startOpeningDevice();
  audio.playMusic("hum.wav");
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The device opens in the background, so it is asked for every 5 milliseconds, with a limit that
  // keeps a failed opening from hanging the test.
  while (!audio.takeOpenedDevice() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Asks once more: the answer has to stay true after the loop has already received it.
  ASSERT_TRUE(audio.takeOpenedDevice());
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(EngineAudio, AnEffectIdStopsOnlyItsOwnSound) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  audio.playMusic("hum.wav");
  ASSERT_TRUE(audio.openDevice());
  EXPECT_TRUE(Mix_PlayingMusic());

  const int first = audio.playEffect("hum.wav");
  audio.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.playEffect("hum.wav");
  // The first id is out of date by now. It must not stop the newer effect, even if that plays on
  // the channel the first one had.
  audio.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);

  write("junk.wav", "these words are not a sound");
  audio.playEffect("junk.wav");
  EXPECT_TRUE(log.takeError("junk.wav"));
}

TEST_F(EngineAudio, OutOfSightNothingIsHeardAndTheTuneWaits) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(audio.openDevice());
  audio.playMusic("hum.wav");
  audio.playEffect("hum.wav");
  int heard = 0;
  base::Owner owner;
  // Connected after the first effect has started, so that one is not counted.
  audio.effectPlayed.connect(&owner, [&heard](const std::string&) { ++heard; });

  audio.setInBackground(true);
  EXPECT_EQ(Mix_Playing(-1), 0) << "an effect that was playing is cut";
  audio.playEffect("hum.wav");
  // Neither this nor the new request below may start the tune while in the background; both leave
  // it paused.
  audio.resumeMusic();
  audio.playMusic("hum.wav");
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_FALSE(audio.isMusicPlaying());

  audio.setInBackground(false);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_TRUE(audio.isMusicPlaying());
  // The effect asked for in the background is not made up for on return: one channel plays and the
  // count is 1, both from this call.
  audio.playEffect("hum.wav");
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(heard, 1);

  // The game's own pause has to be remembered apart from the one for the background, or the return
  // would start the tune.
  audio.pauseMusic();
  audio.setInBackground(true);
  audio.setInBackground(false);
  EXPECT_TRUE(Mix_PausedMusic()) << "a tune paused by the game stays paused on return";
}

}  // namespace
}  // namespace engine
