/*
 * Declares the view's side of Prompts, through which models speak to the player without knowing
 * the scene.
 */
#pragma once

#include "client/model/Prompts.h"

namespace client {

// Shows what the models have to say in the running scene.
class ScenePrompts : public Prompts {
public:
  void toast(const std::string& text, Place place, float raisedBy) override;
  void alert(const std::string& text, base::Callback<void()> onConfirm) override;
  void ask(Question question) override;
  void offerSpirit() override;
  void floatGain(const GainedItem& gain, float offsetY, double delay) override;
  void showRewards(const std::vector<GainedItem>& gains) override;
  void showCriticalBadge() override;
  void runGuideStep() override;
  void floatNumber(const FloatingNumber& number) override;
  void updateBottomTip(int entry) override;
  void showSpinner() override;
  void hideSpinner() override;
  // Empties the overlay container only, so a question asked with its own sceneZ and the request
  // spinner both stay.
  void closeOverlays() override;
  // The returned id is the one that stopSound() takes.
  int playSound(const std::string& file) override;
  void stopSound(int id) override;
};

}  // namespace client
