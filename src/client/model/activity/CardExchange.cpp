/*
 * Sends the request to swap an owned card for another general, and keeps what a successful reply
 * brought.
 */
#include "client/model/activity/CardExchange.h"

#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "protocol/activity.pb.h"

namespace client {

CardExchange::CardExchange() : _exchange(this, &CardExchange::onExchanged) {}

void CardExchange::exchange(const Card& source, int targetRoot) {
  proto::ReqExchangeActivityCard request;
  request.set_self_card_id(source.getId());
  request.set_target_card_root_id(targetRoot);
  _exchange.send(request);
}

void CardExchange::onExchanged(const proto::ReqExchangeActivityCardResult& reply) {
  // Emptied first, so that after a refusal the gains are empty and not those of an earlier
  // exchange.
  _gains.clear();
  if (reply.state() == reply.Success) _gains = package().getGainedItemsExt(reply.client_sync());
}

}  // namespace client
