#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Service.h"

namespace client {

struct GainedItem;

// How a model speaks to the player, whatever screen is showing. Texts are shown as they stand.
class Prompts : public base::Service<Prompts> {
public:
  // Where a toast starts: at half, or at 40 %, of the screen's height, or 200 points above its bottom.
  enum class Place { Centre, Low, Bottom };

  // A text with a confirm button and a button that declines.
  struct Question {
    std::string text;
    base::Callback<void()> onConfirm;
    base::Callback<void()> onDecline;
    // Sprite frames for the confirm button, in place of its usual faces.
    std::string confirmNormalFrame;
    std::string confirmPressedFrame;
    // With faces of its own the second button is a choice too, and the popup gets a close button.
    std::string declineNormalFrame;
    std::string declinePressedFrame;
    // Its depth in the scene itself; at 0 it joins the other overlays.
    int sceneZ = 0;
  };

  // A picture followed by a number in a bitmap font.
  struct FloatingNumber {
    std::string text;
    std::string picture;
    std::string font;
    float offsetX = 0;  // From the screen's centre.
  };

  virtual ~Prompts() = default;

  // `raisedBy` lifts it that many points above its place.
  virtual void toast(const std::string& text, Place place = Place::Centre, float raisedBy = 0) = 0;
  // A text with a single button.
  virtual void alert(const std::string& text, base::Callback<void()> onConfirm = {}) = 0;
  virtual void ask(Question question) = 0;
  // The quick purchase of stamina.
  virtual void offerSpirit() = 0;
  // A gain's icon and count, rising from `offsetY` above the screen's centre after `delay` seconds.
  virtual void floatGain(const GainedItem& gain, float offsetY, double delay) = 0;
  // The popup that lists rewards.
  virtual void showRewards(const std::vector<GainedItem>& gains) = 0;
  // The badge of a critical strengthening, which pops up and fades.
  virtual void showCriticalBadge() = 0;
  // Lets the guide's current step run, as after a tap on what it points at.
  virtual void runGuideStep() = 0;
  // One below the other from the centre down, each a moment after the last.
  void floatGains(const std::vector<GainedItem>& gains);
  virtual void floatNumber(const FloatingNumber& number) = 0;
  // Redraws the red dot of an entry of the bottom menu.
  virtual void updateBottomTip(int entry) = 0;

  // The request spinner, which blocks touches until it is hidden or times out.
  virtual void showSpinner() = 0;
  virtual void hideSpinner() = 0;
  // The older names, for the requests that still release the spinner in their handlers.
  void showLoading() { showSpinner(); }
  void hideLoading() { hideSpinner(); }
  // The spinner of one request (see Request.h): it shows now, and releasing the hold takes it away unless
  // another request has shown it since. Releasing 0 does nothing.
  int holdSpinner();
  void releaseSpinner(int hold);
  // Closes every overlay above the screen.
  virtual void closeOverlays() = 0;

  // Gives the effect's id, or 0 while effects are off.
  virtual int playSound(const std::string& file) = 0;
  virtual void stopSound(int id) = 0;

private:
  int _lastHold = 0;
};

inline Prompts& prompts() { return Prompts::Instance(); }

}  // namespace client
