#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/Service.h"

namespace client {

inline constexpr int CONFIG_SCREEN_WIDTH = 640;
inline constexpr int CONFIG_SCREEN_HEIGHT = 960;
inline constexpr double CONFIG_BATTLE_SPEED_RATIO_LV1 = 1.3;
inline constexpr double CONFIG_BATTLE_SPEED_RATIO_LV2 = 1.5;
inline constexpr double CONFIG_BATTLE_SPEED_RATIO_LV3 = 1.8;
inline constexpr int ConfigListCellWidth = 640;
inline constexpr int ConfigListCellHeight = 154;
inline constexpr int POPUP_NODE_ZORDER = 2000;
inline constexpr int ANDROID_PAY_COMBIN_PLAYER_LV = 20;
inline constexpr char GAME_TEXTURE_DATA_FILENAME[] = "AllSprites.plist";
inline constexpr char GAME_TEXTURE_IMAGE_FILENAME[] = "AllSprites.png";

// The server districts' names, which the text table takes over at start-up.
inline constexpr std::pair<std::string_view, std::string_view> SEVER_LISTS_NAME[] = {
    {"District_1", "一飞冲天"},
    {"District_2", "District_2"},
    {"District_3", "District_3"},
    {"District_4", "District_4"}};

// The switches of the build, and the two values that battles change.
struct GameInitConfig : base::Service<GameInitConfig> {
  int DEBUG = 0;  // Above 0 the console also shows the log's debug lines.
  bool DEBUG_FPS = false;
  bool DEBUG_MEM = true;

  bool CDK_ENABLED = true;
  bool IOS_SHARE_ENABLED = false;
  bool BATTLE_SKIP_ENABLED = false;
  bool BATTLE_CAMERA_FOLLOW = false;
  bool NEW_BIRD_SKIP_ENABLED = false;
  bool ALL_SYSTEM_OPEN = false;
  bool BATTLE_TEST_OPEN = false;
  std::string LOGIN_NOTICE_URL = "http://127.0.0.1:8080/notice/news.json";

  double CONFIG_DEFAULT_ANIM_DELAY_RATIO = 1;
  double CONFIG_BATTLE_SPEED_RATIO = CONFIG_BATTLE_SPEED_RATIO_LV1;
};

inline GameInitConfig& settings() { return GameInitConfig::Instance(); }

}  // namespace client
