#pragma once

// What the campaign, the guild stages and the activity stages call their kinds and states.
namespace client::StageConfig {

enum class StageType {
  StageTypeNone = 0,
  StageTypeNormal = 1,
  StageTypeElite = 2,
  StageTypeWorldBoss = 3,
  StageTypeNormalHide = 4,
  StageTypeEliteHide = 5,
  StageActivity = 6,
  StageTypeGuild = 7,
  StageTypeBable = 8,
};
enum class ChapterType { ChapterTypeScenario = 1, ChapterTypeGuild = 2 };
enum class CheckPointState {
  CheckPointStateClose,
  CheckPointStateOpen,
  CheckPointStateInProgress,
  CheckPointStateFinished,
};
enum class DialogueType { DialogueTypeChapter, DialogueTypeStage };
enum class ChapterEffect {
  Chapter_Effect_Cloud = 1,
  Chapter_Effect_Thunder = 2,
  Chapter_Effect_Rain = 3,
  Chapter_Effect_Snow = 4,
};

using enum StageType;
using enum ChapterType;
using enum CheckPointState;
using enum DialogueType;
using enum ChapterEffect;

// A difficulty is also the stage's place in its check point, counted from 1.
inline constexpr int DifficultyTypeEasy = 1;
inline constexpr int DifficultyTypeNormal = 2;
inline constexpr int DifficultyTypeHard = 3;
inline constexpr int DifficultyTypeLegend = 4;

inline constexpr int HookTicketConfigId = 21701001;
inline constexpr int kUnlimitedTries = -1;

constexpr bool isElite(StageType type) { return type == StageTypeElite || type == StageTypeEliteHide; }
constexpr bool isHidden(StageType type) { return type == StageTypeNormalHide || type == StageTypeEliteHide; }

}  // namespace client::StageConfig
