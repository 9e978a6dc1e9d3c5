#pragma once

#include <memory>

#include "client/model/achievement/AchievementData.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class Layout;
}  // namespace engine

namespace client {

class AchievementView;

// One achievement: its progress, its rewards, and a claim or a go-to button.
class AchievementListCellView : public BaseView, public WithDelegate<AchievementView> {
public:
  explicit AchievementListCellView(AchievementView* screen);

  void setData(std::shared_ptr<AchievementData> entry) { _entry = std::move(entry); }
  void setIdx(int index) { _index = index; }
  int getIdx() const { return _index; }
  // Draws the row from its entry.
  void updateInfos();
  void showBonusList(const std::vector<Reward>& rewards);
  void rewardCallBack();
  void gotoCallback();

private:
  void onEnter() override;
  // The tap counts once, and only when the list has seen it.
  bool takeValidTap() const;

  std::shared_ptr<AchievementData> _entry;
  int _index = 0;
  engine::Layout* _layout = nullptr;
  engine::Button* _reward = nullptr;
  engine::Button* _goto = nullptr;
  engine::Node* _stamp = nullptr;
};

}  // namespace client
