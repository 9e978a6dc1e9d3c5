/*
 * Turns a server record of a working card into a card object with its owner, hole and shift,
 * provided that the unit table has a row for its config id.
 */
#include "client/model/mining/MiningCard.h"

#include "client/config/AllConfig.h"
#include "config/card.pb.h"
#include "protocol/mining.pb.h"

namespace client {

std::shared_ptr<MiningCard> MiningCard::from(const proto::MineCard& record) {
  return AllConfig::unit().find(record.info().config_id()) ? std::make_shared<MiningCard>(record) : nullptr;
}

MiningCard::MiningCard(const proto::MineCard& record)
    : _ownerId(record.ower()),
      _mineOwnerId(record.miners()),
      _holePosition(record.pos()),
      _start(record.start()),
      _duration(record.duration()) {
  initCardInfo(record.info());
}

// Not Card::update, which would take another player's card for the player's own of the same id.
void MiningCard::initCardInfo(const proto::Card& info) {
  initAttrById(info.config_id());
  setId(info.id());
  setIsBoss(info.is_leader());
  setExperience(info.experience());
  setIsOnBattle(info.is_active());
  setWorkState(info.state());
  if (auto* skill = getSkill()) skill->update(info.config_id(), info.skill_experience());
  // Copied last, so that the copy carries the level of detail set above: id, leadership,
  // experience, work state and skill.
  _cardInfo = clone();
}

}  // namespace client
