#pragma once

#include "client/view/component/frames/ViewWithEave.h"
#include "schema/Messages.h"

namespace engine {
class Button;
class Layout;
class Node;
class TextNode;
}  // namespace engine

namespace client {

class BableController;
class ProgressBarView;

// The tower: the floor to fight with its guardian and what is left of its defenders, the resets left, and
// once a floor is passed the chest of its bonus, which must be claimed before the next floor shows.
class BableView : public ViewWithEave {
public:
  explicit BableView(BableController& delegate);

  void onHelpHandler() override;
  // Opens the lending popup; back from the card picker it appears at once.
  void assistCallback(bool fromPicker = false);

private:
  void onEnter() override;
  void loadLayout();

  void initStageInfo();
  bool showsChest() const;
  void showChest();
  void showCardImg(int floor);
  void updateProgress(int floor);
  void updateResetCount();
  void updateBonusFetchTips();
  void playCardInfoDownAnim();

  void battleCallback();
  void resetCallback();
  void reviveCallback();
  void fetchPassBonus();
  void bonusCallback();
  void shopCallback();

  void onReset(const proto::ReqBableResetResultS2C& reply);
  void onPassBonus(const proto::QueryAwardResultS2C& reply);

  BableController& _delegate;
  engine::Layout* _layout = nullptr;
  engine::Node* _cardInfo = nullptr;
  engine::Node* _chest = nullptr;
  engine::Node* _finish = nullptr;
  engine::Button* _bonus = nullptr;
  ProgressBarView* _bar = nullptr;
  int _resetsLeft = 0;
  int _floors = 0;
  float _cardInfoHomeY = 0;
  bool _awaitsPassBonus = false;
};

}  // namespace client
