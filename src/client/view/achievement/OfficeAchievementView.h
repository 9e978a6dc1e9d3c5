#pragma once

#include <utility>
#include <vector>

#include "client/model/achievement/Achievement.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
}

namespace client {

// The rank that the achievement points reach, the next one, and the rank's daily gift.
class OfficeAchievementView : public BaseView {
public:
  explicit OfficeAchievementView(engine::Size size);

  void onRewardBtnCallBack();
  // Coins and gold among the rewards.
  static std::pair<int64_t, int64_t> getAllCoinMoney(const std::vector<Reward>& rewards);

private:
  void AskForOfficialAwardResult(const Achievement::GiftReply& reply);
  void updateReceiveBtnState();

  engine::Button* _claim = nullptr;
  std::pair<int64_t, int64_t> _gift;
};

}  // namespace client
