#pragma once

namespace client {

// The tabs of the activity hall.
enum class ActMenu {
  ARMY,  // The free meal.
  LEVELUP_BONUS,
  DAILY_SIGNIN,
  BOSS,
  GROW_PLAN,
  VIP_SIGNIN,
  MONEY_TREE,
  REBATE_ONE,
  REBATE_TEN,
  EXCHANGE,
  ZHONG_QIU,  // The festival exchange.
  CHARGE_REBATE,
  ARENA,
  CHARGE_BONUS,
  VIP_PRIVILEGE,
  MONEY_CONSUME,
  BIG_WHEEL,  // The archery lottery.
  CARD_REPLACE,
  QUICK_MONEY,
};

}  // namespace client
