#pragma once

#include <array>

#include "base/Weak.h"
#include "client/model/arena/ArenaFightInfo.h"
#include "client/view/battle/preview/ArenaOverlay.h"

namespace engine {
class Layout;
class TextNode;
}  // namespace engine

namespace client {

class BattleView;

// The opening of a real-time arena fight: both players' heads come together, then a banner of their
// names and streaks stays on top while the opponent's eight cards stand in a row. When the result comes
// the cards leave, and the overlay with them.
class ArenaEnterEffectAnimation : public ArenaOverlay {
public:
  static constexpr int kSlots = 8;

  ArenaEnterEffectAnimation(BattleView& screen, bool selfIsAttacker);

  void updateView(const ArenaFightInfo& opponent) override;
  void playLeave() override { playLeaveHandler(); }

  void setPortraitsAndInfos(const ArenaPlayer& attacker, const ArenaPlayer& defender);
  void playEndHandler();
  void playLeaveHandler();

  // "x" and how many more wins in a row the other side has.
  static std::pair<std::string, std::string> upTexts(int attackerStreak, int defenderStreak);

private:
  void onEnter() override;
  void fillSlots(engine::Layout& cards);
  void showHead(engine::Node* holder, int headId);

  base::Weak<BattleView> _screen;
  engine::Node* _banner = nullptr;
  std::array<engine::TextNode*, 6> _labels{};
  engine::Node* _cardLayer = nullptr;
  engine::Layout* _start = nullptr;
  engine::Node* _nodeAtk = nullptr;
  engine::Node* _nodeDef = nullptr;
  ArenaFightInfo::Cards _cards;
  bool _isLeaving = false;
  bool _hasStarted = false;
};

// Makes the overlay for the battle screen, for as long as the client runs.
class ArenaOverlays : public ArenaOverlayMaker {
public:
  std::shared_ptr<ArenaOverlay> make(BattleView& screen, bool selfIsAttacker) override;
};

}  // namespace client
