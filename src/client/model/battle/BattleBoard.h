#pragma once

#include <map>

#include "client/model/battle/BattleBoss.h"
#include "client/model/battle/BattleCard.h"
#include "client/model/battle/BattleField.h"
#include "client/model/battle/BattleWall.h"
#include "schema/AllConfig.h"

namespace client {

enum class BattleResultType { BlueGroupWin, RedGroupWin, TooMuchRound };

// Everything that stands on the battlefield, and its look. A new one has the first theme and bare cells.
class BattleBoard {
public:
  using Cards = std::map<int, BattleCardPtr>;         // By index.
  using Fields = std::map<int, BattleFieldPtr>;       // By cell; the wall rows have none.
  using Walls = std::map<BattleSide, BattleWallPtr>;  // A record need not have both.

  static constexpr int kPreviewWallLevel = 10;

  BattleBoard();

  // The lookups give null for what the board lacks.
  const Cards& getCards() const { return _cards; }
  BattleCardPtr getCardByIndex(int index) const;
  const Fields& getFields() const { return _fields; }
  BattleFieldPtr getFieldByIndex(int cell) const;
  const Walls& getWalls() const { return _walls; }
  BattleWallPtr getWallByIndex(BattleSide side) const;
  // Only in a replay. It is null even in a boss battle when the record does not describe the boss.
  const BattleBossPtr& getBoss() const { return _boss; }
  bool getIsBossBattle() const { return _isBossBattle; }
  const cfg::BattleThemeConfig& getViewConfig() const;

  // Of the record accepted last.
  std::optional<BattleResultType> getResult() const { return _result; }
  int getMapId() const { return _mapId; }
  int getMapLevel() const { return _mapLevel; }

  // Replaces everything with the start of a recorded battle.
  void accept(const proto::NormalBattleResult& record);

  // Bare cells and unmanned walls, for a preview to fill.
  void clearForPreview(int redWallLevel = kPreviewWallLevel);
  // Its index is its place in the list, from 1.
  void appendCard(BattleCardPtr card);
  // What is no playing cell is logged and ignored.
  void setTerrain(int cell, int terrain);
  // Takes the stage's theme, if it has one.
  void useThemeOfStage(int stageId);
  // Moves attacking cards that stand outside their half, or on each other, to free cells.
  void makeSureCardsPos();

private:
  void resetFields();
  void acceptBoss(const proto::NormalBattleResult& record);

  Cards _cards;
  Fields _fields;
  Walls _walls;
  BattleBossPtr _boss;
  bool _isBossBattle = false;
  int _themeId = 1;
  std::optional<BattleResultType> _result;
  int _mapId = 0;
  int _mapLevel = 0;
};

}  // namespace client
