/*
 * Looks the formations up in a fixed table and returns the first hit, so the caller's order
 * decides, not the table's: BATTLE_INDEX_RANK_MATCH ahead of BATTLE_INDEX_PVP gives
 * "#list_jing.png".
 */
#include "client/model/card_bag/FormationBadge.h"

#include <map>

namespace client {

std::string formationBadgeOf(const std::vector<proto::BattleIndex>& formations) {
  static const std::map<proto::BattleIndex, std::string> kBadges = {
      {proto::BATTLE_INDEX_NORMAL_1, "#list_gong1.png"},
      {proto::BATTLE_INDEX_NORMAL_2, "#list_gong2.png"},
      {proto::BATTLE_INDEX_NORMAL_3, "#list_gong3.png"},
      {proto::BATTLE_INDEX_PVP, "#list_zheng.png"},
      {proto::BATTLE_INDEX_RANK_MATCH, "#list_jing.png"}};
  for (const auto formation : formations) {
    if (const auto found = kBadges.find(formation); found != kBadges.end()) return found->second;
  }
  return {};
}

}  // namespace client
