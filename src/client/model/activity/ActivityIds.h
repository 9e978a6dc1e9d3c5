#pragma once

namespace client {

// The `activity_id` of the activity table's rows.
inline constexpr int ACI_ID_REBATE_ONE = 1002;
inline constexpr int ACI_ID_REBATE_TEN = 1003;
inline constexpr int ACI_ID_SCENARIO_DROP = 1004;
inline constexpr int ACI_ID_SCENARIO_DROP_EX = 1005;
inline constexpr int ACI_ID_CHARGE_1 = 1007;
inline constexpr int ACI_ID_MID_AUTUMN = 1008;
inline constexpr int ACI_ID_ARENA = 1009;
inline constexpr int ACI_ID_EXCHANGE = 1011;
inline constexpr int ACI_ID_CREATE_ROLE_GIFT = 3001;  // Also the day surprise's rebate id.
inline constexpr int ACI_ID_CHARGE_REBATE = 3004;
inline constexpr int ACI_ID_LOTTERY_REBATE_CHIP = 3005;
inline constexpr int ACI_ID_GROW_PLAN = 5001;
inline constexpr int ACI_ID_BATTLE_SPIRITE_DISCOUNT = 5002;  // activity_drop: stage type, stamina cost.
inline constexpr int ACI_ID_MARKET_REFRESH_TIMES = 5003;  // activity_drop: extra refreshes, those of a VIP.
inline constexpr int ACI_ID_EXTRA_STAGE_TRIES = 5004;     // activity_drop: stage type, daily tries.
inline constexpr int ACI_ID_ARMY = 5005;
inline constexpr int ACI_ID_CHARGE_BONUS = 5006;         // Progress: the amount recharged.
inline constexpr int ACI_ID_FESTIVAL_GIFT = 5007;        // activity_drop: one drop id per day.
inline constexpr int ACI_ID_MONEY_TREE_DISCOUNT = 5008;  // activity_drop: price factor in 1/10000.
inline constexpr int ACI_ID_MONEY_TREE_DROP = 5009;
inline constexpr int ACI_ID_CONSUME_MONEY = 5011;  // Progress: the gold spent.
inline constexpr int ACI_ID_SERVER_OPEN_BONUS = 5013;
inline constexpr int ACT_ID_BIG_WHEEL = 5014;  // Progress: the shots taken.
inline constexpr int ACT_ID_CARD_REPLACE = 5015;
inline constexpr int ACT_ID_QUICK_MONEY = 5016;  // Progress: the uses taken.
inline constexpr int ACI_ID_CARD_SOUL_SHOP = 9998;
inline constexpr int ACI_ID_ACTIVITY_STAGE = 9999;

}  // namespace client
