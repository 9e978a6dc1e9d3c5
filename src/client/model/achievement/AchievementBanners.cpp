#include "client/model/achievement/AchievementBanners.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"

namespace client {

constexpr double kBannerInterval = 3;

void AchievementBanners::add(std::string name) {
  _names.push_back(std::move(name));
  playAchievedTipsAnim();
}

void AchievementBanners::clear() {
  _names.clear();
  _timer.cancel();
}

void AchievementBanners::playAchievedTipsAnim() {
  _timer.cancel();
  _timer = engine::scheduler().every(kBannerInterval, {this, &AchievementBanners::showNext});
}

void AchievementBanners::showNext() {
  if (_names.empty() || navigator().isOn(ControllerType::BATTLE_CONTROLLER)) return _timer.cancel();
  const std::string name = std::move(_names.front());
  _names.pop_front();
  playAchievedAnim(name);
}

void AchievementBanners::playAchievedAnim(const std::string& name) {
  if (!_presenter) return;
  const std::string congratulation = _tr("congratulations_to_obtain");
  const bool isNameFirst = Localization::getLanguageType() == LanguageType::JPN;
  _presenter->showAchievementBanner(isNameFirst ? name + congratulation : congratulation + name);
}

}  // namespace client
