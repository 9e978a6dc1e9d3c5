/*
 * Queues finished achievements and shows one per timer tick. Adding an entry restarts the timer,
 * which runs until the queue is empty or a battle is on.
 */
#include "client/model/achievement/AchievementBanners.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/achievement/AchievementData.h"

namespace client {

constexpr double kBannerInterval = 3;

void AchievementBanners::add(const std::shared_ptr<AchievementData>& entry) {
  _waiting.push_back(entry);
  playAchievedTipsAnim();
}

void AchievementBanners::clear() {
  _waiting.clear();
  _timer.cancel();
}

void AchievementBanners::playAchievedTipsAnim() {
  _timer.cancel();
  _timer = engine::scheduler().every(kBannerInterval, {this, &AchievementBanners::showNext});
}

void AchievementBanners::showNext() {
  // An expired pointer counts as claimed, so the entry left at the front can be locked below.
  const auto isClaimed = [](const std::weak_ptr<AchievementData>& waiting) {
    const auto entry = waiting.lock();
    return !entry || entry->getIsAwarded();
  };
  while (!_waiting.empty() && isClaimed(_waiting.front())) _waiting.pop_front();
  // In a battle only the timer stops and the queue is kept; the next add starts it again.
  if (_waiting.empty() || navigator().isOn(ControllerType::BATTLE_CONTROLLER)) return _timer.cancel();
  const std::string name = _waiting.front().lock()->getName();
  _waiting.pop_front();
  playAchievedAnim(name);
}

void AchievementBanners::playAchievedAnim(const std::string& name) {
  if (!_presenter) return;
  const std::string congratulation = _tr("congratulations_to_obtain");
  // Japanese puts the name before the congratulation.
  const bool isNameFirst = Localization::getLanguageType() == LanguageType::JPN;
  _presenter->showAchievementBanner(isNameFirst ? name + congratulation : congratulation + name);
}

}  // namespace client
