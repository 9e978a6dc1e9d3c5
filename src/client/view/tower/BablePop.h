#pragma once

#include "base/Callback.h"
#include "client/view/component/popup/ModalPopup.h"
#include "schema/Messages.h"

namespace engine {
class Button;
class Layout;
class Node;
}  // namespace engine

namespace client {

class BableController;
class Card;

// The tower's two popups in one layout: the day's fight bonus and the assist bonus, or the card that the
// player lends to friends, with the picking of another.
class BablePop : public ModalPopup {
public:
  enum Kind { kBonus = 1, kHelpCard = 2 };
  static constexpr float kGrowFrom = kFifthSize;
  // It goes with the tower's screen, as to the card picker.
  static constexpr int kLayer = scene_z::kScreen;

  explicit BablePop(BableController& delegate, Kind kind = kBonus);

  void setCallbackWhenExit(base::Callback<void()> callback) { _onExit = std::move(callback); }
  const base::Callback<void()>& getCallbackWhenExit() const { return _onExit; }

private:
  void onExit() override;

  void showPopByType();
  void showBonus();
  void showHelpCard();
  void showMidCard(const Card& card);
  void showStarOrNot(const Card& card);
  void showFightClaim(bool isMade, bool isClaimed);

  void fetchDailyFightBonus();
  void fetchAssistBonus();
  void confirmCallback();
  void selectCardCallback();

  void onDailyClaimed(const proto::ReqBableDailyAwardResultS2C& reply);
  void onAssistClaimed(const proto::BableGetHelpFriendAwardResultS2C& reply);
  void onHelpCardSet(const proto::BableSetHelpFriendCardResultS2C& reply);

  BableController& _delegate;
  Kind _kind;
  engine::Layout* _layout = nullptr;
  engine::Button* _fightClaim = nullptr;
  engine::Button* _assistClaim = nullptr;
  base::Callback<void()> _onExit;
};

// The lending popup as the card picker gives it back: there at once.
class BablePopAtOnce : public BablePop {
public:
  static constexpr float kGrowFrom = kFullSize;
  using BablePop::BablePop;
};

}  // namespace client
