#pragma once

#include <deque>
#include <string>

#include "base/Weak.h"
#include "engine/core/Scheduler.h"

namespace client {

// Whatever can show a congratulation over any screen.
class AchievementBannerPresenter {
public:
  virtual void showAchievementBanner(const std::string& text) = 0;

protected:
  ~AchievementBannerPresenter() = default;
};

// Announces newly finished achievements one at a time, but never during a battle.
class AchievementBanners : public base::Owner {
public:
  void setPresenter(base::Weak<AchievementBannerPresenter> presenter) { _presenter = presenter; }
  // Also releases the names that a battle has held back.
  void add(std::string name);
  void clear();

private:
  void playAchievedTipsAnim();
  void showNext();
  void playAchievedAnim(const std::string& name);

  std::deque<std::string> _names;
  engine::Timer _timer;
  base::Weak<AchievementBannerPresenter> _presenter;
};

}  // namespace client
