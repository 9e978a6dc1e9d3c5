/*
 * Builds a raid target from its server message, with the defence entries as card objects, and
 * resolves head ids to pictures.
 */
#include "client/model/expedition/PVPBaseData.h"

#include "client/config/AllConfig.h"
#include "client/model/item/Card.h"
#include "client/model/player/Avatar.h"
#include "config/card.pb.h"

namespace client {

PVPBaseData::PVPBaseData(const proto::PVPTarget& target) : _record(target.base()) {
  for (const auto& entry : target.cards().card_pos()) {
    // An entry without a unit row is skipped, so getCards() can be shorter than the message's
    // list.
    if (!AllConfig::unit().find(entry.config())) continue;
    auto card = std::make_shared<Card>(entry.config());
    card->setId(entry.card());
    card->setPosition(entry.pos());
    _cards.push_back(std::move(card));
  }
}

void PVPBaseData::setPlunder(int64_t allCoin, int telentPoint) {
  _allCoin = allCoin;
  _telentPoint = telentPoint;
}

int PVPBaseData::getHeadId() const { return avatarPicture(_record.headid()); }

}  // namespace client
