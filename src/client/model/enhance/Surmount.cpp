/*
 * Asks the server to raise a card's grade by consuming other cards, and handles the answer. A
 * refusal returns before the grade is noted or the sync applied.
 */
#include "client/model/enhance/Surmount.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "protocol/enhance.pb.h"

namespace client {

Surmount::Surmount() : _turnback(this, &Surmount::onTurnedBack) {}

void Surmount::reqSurmount(const Card& card, const std::vector<int>& consumedIds) {
  // Kept because onTurnedBack looks the card up by this id.
  _cardId = card.getId();
  proto::CardTurnback request;
  request.set_config_id(card.getConfigId());
  request.set_card_id(card.getId());
  for (const int id : consumedIds) request.add_consume_id(id);
  _turnback.send(request);
}

void Surmount::onTurnedBack(const Reply& reply) {
  switch (reply.state()) {
    case proto::CardResult::Ok: break;
    case proto::CardResult::NeedMoreItem: return prompts().toast(_tr("not enough material"));
    default: return Enhance::handleErrorCode(proto::CardResult::State_Name(reply.state()));
  }
  // This must come before the sync, which may already bring the new grade. A card no longer in the
  // package gives 0.
  const auto card = package().getCardById(_cardId);
  _gradeBefore = card ? card->getGrade() : 0;
  package().parseClientSyncMsg(reply.client_sync());
}

}  // namespace client
