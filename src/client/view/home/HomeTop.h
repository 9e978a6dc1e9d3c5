#pragma once

#include <optional>

#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
class Label;
class ScrollNumberl;
class Sprite;
}  // namespace engine

namespace client {

class Player;
class PlayerInfoView;
class ProgressBarView;

// The player's header on the home screen. A tap on its head opens the player's details.
class HomeTop : public BaseView {
public:
  HomeTop();

  void update();
  void showTalentPoints();
  // An avatar without a picture leaves the old head.
  void setAvatar(int avatar);
  std::optional<int> getAvatar() const { return _avatar; }
  void enterPlayerInfoHandler();
  void closePlayerInfoHandler();

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showVip(const Player& lord);
  void showExperience(const Player& lord);
  void showFormation(const Player& lord);

  engine::Node* _nodeHead = nullptr;
  engine::Label* _nickName = nullptr;
  engine::Label* _money = nullptr;
  engine::Label* _tokens = nullptr;
  engine::ScrollNumberl* _coins = nullptr;
  engine::ScrollNumberl* _talentPoints = nullptr;
  engine::BitmapLabel* _leadship = nullptr;
  engine::BitmapLabel* _leadshipRed = nullptr;
  engine::BitmapLabel* _vipLevel = nullptr;
  engine::BitmapLabel* _level = nullptr;
  engine::BitmapLabel* _ability = nullptr;
  engine::Sprite* _vipIcon = nullptr;
  engine::Sprite* _experience = nullptr;
  ProgressBarView* _spiritBar = nullptr;
  engine::Size _gaugeSize;
  std::optional<int> _avatar;
  base::Weak<PlayerInfoView> _playerInfoView;
};

}  // namespace client
