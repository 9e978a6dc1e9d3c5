#pragma once

#include "client/view/battle/BattleView.h"
#include "protocol/fight_type.pb.h"

namespace client {

class BattleCard;
class CardPlacement;
class PvpCountdown;
class SkillRangeInfoView;

// The time before a fight: the cards come in, the player places them, and starts or leaves.
class BattlePreview : public engine::Node {
public:
  BattlePreview(BattleView& screen, const BattlePieces& pieces, BattleView::PreviewState& state);

  void open();
  // The fight has been started.
  void close();
  bool isDropping() const;

  void showButtons(bool isVisible);
  void tipMoveCard(int fromCell, int toCell);
  // Ends the countdown where it is.
  void stopTimers(bool removesCountdown);

private:
  void addPlacement();
  void addButtons();
  void addFlight();
  void addCountdown();
  void addPanel();

  bool isRealTime() const { return _fightType == proto::PVP_REAL_TIME; }
  bool mayLeave() const;
  void showStartButton(bool isVisible);
  void onLanded();
  void onInspected(const std::shared_ptr<BattleCard>& card);
  void onPlaced(int cell);
  void onEditorOpened();
  void tick();
  void removeCountdown();

  BattleView& _screen;
  const BattlePieces& _pieces;
  BattleView::PreviewState& _state;
  proto::FightType _fightType;
  bool _selfIsAttacker;
  bool _areButtonsHidden = false;
  CardPlacement* _placement = nullptr;
  SkillRangeInfoView* _skillRangeInfo = nullptr;
  // These are null once they are gone for good.
  engine::Node* _startBtn = nullptr;
  engine::Node* _backBtn = nullptr;
  engine::Node* _tipMove = nullptr;
  base::Weak<PvpCountdown> _countdown;
};

}  // namespace client
