#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/Weak.h"
#include "engine/core/Scheduler.h"

namespace client {

class AchievementData;

// Whatever can show a congratulation over any screen.
class AchievementBannerPresenter {
public:
  virtual void showAchievementBanner(const std::string& text) = 0;

protected:
  ~AchievementBannerPresenter() = default;
};

// Announces newly finished achievements one at a time, but never during a battle. One that the player has
// claimed while it waited its turn is not announced any more.
class AchievementBanners : public base::Owner {
public:
  void setPresenter(base::Weak<AchievementBannerPresenter> presenter) { _presenter = presenter; }
  // Also releases the achievements that a battle has held back.
  void add(const std::shared_ptr<AchievementData>& entry);
  void clear();

private:
  void playAchievedTipsAnim();
  void showNext();
  void playAchievedAnim(const std::string& name);

  // Forgotten entries are those that a claim took off the table.
  std::deque<std::weak_ptr<AchievementData>> _waiting;
  engine::Timer _timer;
  base::Weak<AchievementBannerPresenter> _presenter;
};

}  // namespace client
