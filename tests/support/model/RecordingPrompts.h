/*
 * Replaces the prompts on the screen with lists, counters and a loading flag, and answers nothing
 * by itself. Questions and alerts keep their callbacks, so a test plays the player's answer by
 * calling them. Entries pile up until the test clears them, as takeToasts does for the toasts.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/model/Prompts.h"
#include "client/model/item/Reward.h"

namespace support {

// Writes down everything that the models say to the player.
struct RecordingPrompts : client::Prompts {
  using Texts = std::vector<std::string>;

  Texts toasts;
  std::vector<Question> alerts;  // Only their text and onConfirm are set.
  std::vector<Question> questions;
  // Filled together with gainPlaces, so the same index in both belongs to one gain.
  client::GainedItems gains;
  std::vector<std::pair<float, double>> gainPlaces;  // Height and delay of each.
  std::vector<client::GainedItems> rewardLists;
  std::vector<FloatingNumber> numbers;
  std::vector<int> bottomTips;
  Texts sounds;  // A sound's id is its place here, from 1.
  std::vector<int> stoppedSounds;
  int spiritOffers = 0;
  int criticalBadges = 0;
  int guideRuns = 0;
  int overlayClosings = 0;
  // A flag and not a count: one hideSpinner ends any number of showSpinner calls.
  bool isLoading = false;

  // The toasts since the last call.
  Texts takeToasts() { return std::exchange(toasts, {}); }

  void toast(const std::string& text, Place, float) override { toasts.push_back(text); }
  void alert(const std::string& text, base::Callback<void()> onConfirm) override {
    alerts.push_back({.text = text, .onConfirm = std::move(onConfirm)});
  }
  void ask(Question question) override { questions.push_back(std::move(question)); }
  void offerSpirit() override { ++spiritOffers; }
  void floatGain(const client::GainedItem& gain, float offsetY, double delay) override {
    gains.push_back(gain);
    gainPlaces.emplace_back(offsetY, delay);
  }
  void floatNumber(const FloatingNumber& number) override { numbers.push_back(number); }
  void showRewards(const client::GainedItems& rewards) override { rewardLists.push_back(rewards); }
  void showCriticalBadge() override { ++criticalBadges; }
  void runGuideStep() override { ++guideRuns; }
  void updateBottomTip(int entry) override { bottomTips.push_back(entry); }
  void showSpinner() override { isLoading = true; }
  void hideSpinner() override { isLoading = false; }
  void closeOverlays() override { ++overlayClosings; }
  // The size after the push is the id, so the first sound gets 1 and the second 2. Clearing the
  // list makes the ids start from 1 again.
  int playSound(const std::string& file) override {
    sounds.push_back(file);
    return static_cast<int>(sounds.size());
  }
  // The sound stays in sounds, where its file is at index id - 1.
  void stopSound(int id) override { stoppedSounds.push_back(id); }
};

}  // namespace support
