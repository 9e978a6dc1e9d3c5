/*
 * Numbers the screens consecutively from none at 0, so an entry added in the middle shifts the
 * value of those after it.
 */
#pragma once

namespace client {

// The screens of the back-navigation stack.
enum class ViewType {
  none,
  home,
  quest,
  scenario,
  expedition,
  battle,
  enhance_levelup,
  enhance_surmount,
  enhance_dismantle,
  enhance_skillup,
  activity,
  activity_stage,
  liveness,
  act_mission,
  bag,
  card_bag,
  playstate,
  vip_info,
  achievement,
  official,
  lottery,
  // The underscore is needed because friend is a C++ keyword.
  friend_,
  mine,
  friend_mining,
  shop,
  act_money_tree,
  lianhun,
  shop_vip,
  rank_match,
  bable,
};

}  // namespace client
