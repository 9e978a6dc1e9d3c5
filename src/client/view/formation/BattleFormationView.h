#pragma once

#include <memory>
#include <optional>

#include "client/model/formation/FormationDraft.h"
#include "client/model/tower/Bable.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
}

namespace client {

class BattleFormationCardView;
class BattleView;
class CandidatePanel;
class FormationBoard;

// The editor of one saved formation: a screen of its own, or a popup over the battle screen, its delegate.
class BattleFormationView : public BaseView, public WithDelegate<BattleView> {
public:
  BattleFormationView(bool isAttacker, BattleIndex slot, bool isPopMode = true);

  // Starts again from a saved slot. An attacker's editor goes on to edit that slot; a defender's copies it.
  void updateView(std::optional<BattleIndex> slot = {});
  void saveBattleFormation(bool staysOpen = false);
  void setLeaderCard();
  void showButtons(bool isVisible);
  void popModleCloseHandler();

  void tipMoveCard(CardMoveTip& tip);

protected:
  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExit() override;

private:
  bool isTower() const { return _battleInformationIdx == proto::BATTLE_INDEX_BABLE; }
  void addBattlefield();
  void addControls();
  bool checkLeader();
  bool checkOwnCard() const;
  void toggleCandidate(BattleFormationCardView& tile);
  void loadFormationHandler();
  void backHandler();
  void onSaved(BattleIndex slot);

  BattleIndex _battleInformationIdx;
  bool _selfIsAttacker;
  bool _selfOrgIsAttacker;
  bool _isPopMode;
  FormationDraft _draft;
  // The slot whose save closes the popup.
  std::optional<BattleIndex> _closesOnSave;
  CandidatePanel* _panel = nullptr;
  FormationBoard* _board = nullptr;
  engine::Layout* _controls = nullptr;
  // Keeps the ticker's strip out of sight while the full-screen editor shows.
  std::shared_ptr<void> _tickerCover;
};

}  // namespace client
