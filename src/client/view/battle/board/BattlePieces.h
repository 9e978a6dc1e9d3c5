#pragma once

#include <map>
#include <vector>

#include "client/model/battle/BattleCells.h"

namespace engine {
class Node;
}

namespace client {

class Battle;
class BattleBossInfoView;
class BattleCardView;
class BattleFieldView;
class BattleView;
class BattleWallView;
class CardActor;

// Puts a battle's cells, tokens and walls on the screen, and finds them again. They stay until it is reset.
class BattlePieces {
public:
  // Brings a wall, or the boss bar, in from its side's edge of the screen.
  static void slideIn(engine::Node& view, BattleSide side);

  explicit BattlePieces(BattleView& screen) : _screen(screen) {}

  void layOut(Battle& battle);
  // The walls, or a boss's bar, slide in from the edges.
  void bringInWalls(const Battle& battle);
  void clear();

  // These give null for what is not there.
  BattleFieldView* cell(int cell) const;
  BattleCardView* token(int cardIndex) const;
  BattleCardView* tokenOn(int cell) const;
  BattleWallView* wall(BattleSide side) const;

  std::vector<BattleFieldView*> cells() const;
  // By card index.
  std::vector<BattleCardView*> tokens() const;
  // Those of a preview's lower half.
  std::vector<BattleCardView*> attackers() const;

  CardActor* activeToken() const { return _activeToken; }
  void setActiveToken(CardActor* token) { _activeToken = token; }
  void updateBossBar();

private:
  BattleView& _screen;
  std::map<int, BattleFieldView*> _cells;
  std::map<int, BattleCardView*> _tokens;
  std::map<BattleSide, BattleWallView*> _walls;
  BattleBossInfoView* _bossBar = nullptr;
  CardActor* _activeToken = nullptr;
};

}  // namespace client
