#pragma once

#include "client/common/Strings.h"

namespace client {

// The `item_type` of item rows, which hold it as a plain number.
enum ItemTypeId {
  iType_HunShi = 1,
  iType_JunLingZhuang = 2,
  iType_CardChip = 3,
  iType_EquipChip = 4,
  iType_HuFu = 5,
  iType_BoxKey = 6,
  iType_Box = 7,
  iType_Spirite = 8,
  iType_Token = 9,
  iType_SkillBook = 10,
  iType_JinNang = 11,
  iType_YinPiao = 12,
  iType_VipCard = 13,
  iType_ItemBox = 14,
  iType_CardBox = 15,
  iType_EqupBox = 16,
  iType_GuaJiQuan = 17,
  iType_MianZhanPai = 18,
  iType_Exchange = 19,
  iType_XuanTie = 20,
  iType_TalentPoint = 21,
  iType_TalentTime = 22,
  iType_WuJin = 23,
  iType_ExpCard = 24,
  iType_ItemBoxZorbit = 25,
  iType_ExpeditionMedicine = 26,
  iType_ArenaMedicine = 27,
  iType_JingjiMedicine = 28,
  iType_Bable = 30,
};

enum class RankEnum { Level = 1, Match, Vip_Level };

// Award kinds, as the server spells them.
namespace AwardType {
inline constexpr char BABLE_AWARD[] = "BABLE_AWARD";
inline constexpr char BIGWHEEL_AWARD[] = "BIGWHEEL_AWARD";
inline constexpr char CHEPTER_AWARD[] = "CHEPTER_AWARD";
}  // namespace AwardType

// Where an item can be obtained.
enum class SourceType {
  None,
  CardFromStage,
  ChipFromStage,
  Lottery,
  Charpter,
  Arena,
  SoulShop,
  Expedition,
  Gonghui,
  JingJiChang,
  Bable,
  VipShop,
  TimeAct,
  Battle,
  SoulRefine,
};

// What a store charges in.
enum class CurrencyType { Coin = 1, Money = 2, Soul = 5, RankPoint = 6, GuildPoint = 7, Bable = 8 };

// The lists of the line-up screen.
enum class SelectListType { CARD, ARMOR, ACCESSORY, WEAPON };

// What the shared card picker is picking for.
enum class CardListType {
  NONE,
  LEVEL_UP_CARD,
  LEVEL_UP_EATTEN_CARD,
  SURMOUNT,
  DISMANTLE,
  SKILL_UP,
  CARD_SOUL,
  CARD_REBORN,
  BABLE_SHARE,
};

}  // namespace client
