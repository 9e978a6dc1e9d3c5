/*
 * Builds the stage part of a fight message, and reads from server replies whether a check is for a
 * mode, whether it was accepted and whether a fight was won.
 */
#include "client/model/battle/FightCheck.h"

#include "protocol/battle.pb.h"

namespace client {

proto::FightMap stageFightMap(int stageId, proto::FightType type) {
  proto::FightMap map;
  map.set_level(1);
  map.set_map(stageId);
  map.set_fighttype(type);
  return map;
}

bool isCheckOf(const proto::FightErrorBS2CS& reply, proto::FightType type) {
  return reply.info().fighttype() == type;
}

// False can also mean that the reply belongs to another mode, so it is not proof of a refusal.
bool isCheckAccepted(const proto::FightErrorBS2CS& reply, proto::FightType type) {
  return isCheckOf(reply, type) && reply.error() == proto::FightErrorBS2CS::NO_ERROR_CODE;
}

bool isWin(const proto::FightResult& result) {
  return result.result_lv() >= proto::FightResult::WIN_LEVEL_1 &&
         result.result_lv() <= proto::FightResult::WIN_LEVEL_3;
}

}  // namespace client
