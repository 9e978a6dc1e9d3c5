#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class Label;
class ScrollNumberl;
}  // namespace engine

namespace client {

class ProgressBarView;

// The bar across the top: the player's name and level, and the holdings that matter on the current screen.
class GameTopBlock : public BaseView {
public:
  GameTopBlock();

  // Chooses what the current screen shows, and renews the values.
  void updateTopBar();
  void updateInfo();

  void setPlayerInfoVisible(bool visible) { _playerInfo->setVisible(visible); }
  bool getPlayerInfoVisible() const { return _playerInfo->isVisible(); }
  engine::Size getSize() const { return _containerSize->size(); }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void loadLayout();
  ProgressBarView* addBar(std::string name);
  void updateTalentBar();
  void updateGuideItem();
  void goToPayHandler();

  engine::Node* _containerSize = nullptr;
  engine::Node* _playerInfo = nullptr;
  engine::Node* _holdings = nullptr;
  engine::Node* _barHolder = nullptr;
  engine::Node* _spiritIcon = nullptr;
  engine::Node* _talentIcon = nullptr;
  engine::Label* _nickName = nullptr;
  engine::Label* _level = nullptr;
  engine::Label* _money = nullptr;
  engine::Label* _tokens = nullptr;
  engine::Label* _loyalty = nullptr;
  engine::Label* _guideItem = nullptr;
  engine::Label* _cardSoul = nullptr;
  engine::ScrollNumberl* _scrollCoin = nullptr;
  ProgressBarView* _progressBarSpirit = nullptr;
  ProgressBarView* _progressBarTalent = nullptr;
};

}  // namespace client
