#pragma once

#include <string>

namespace client {

// What opens step by step; each is a row of the systemopen table.
enum class Feature {
  MainTask = 1,
  DailyTask,
  Mining,
  Expedition,
  WorldBoss,
  CardLevelUp,
  SignIn,
  SkillUp,
  ItemCombine,
  Surmount,
  Friends,  // 11
  Sweep,
  Market,
  DiscountStore,
  TreasureStore,
  Recharge,
  OfficialRank,
  ItemSale,
  ActivityStage,
  Talents,
  Collection,  // 21
  Arena,
  Chat,
  EquipmentGradeUp,
  Mail,
  EquipmentWash,
  CardSoul,
  LevelGifts,
  EquipmentLevelUp,
  CardDraw,
  Liveness,  // 31
  EquipmentChange,
  BattleColumn1,
  BattleColumn2,
  BattleColumn3,
  BattleSpeed,
  OneKeyEquipment,
  EliteStage,
  Achievements,
  FightAgain,
  RankMatch,  // 41
  CardSale,
  Guild,
  Tower,
  FlashSale,
};

// Whether a feature is open, and what the player has to do if it is not.
struct Gate {
  bool isOpen = true;
  std::string reason;

  explicit operator bool() const { return isOpen; }
};

// Asks the feature table about the player's present progress.
Gate checkGate(Feature feature);

}  // namespace client
