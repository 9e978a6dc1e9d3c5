/*
 * Shows a toast for two kinds of refusal, too little money and the daily limit, at the place the
 * caller names.
 */
#include "client/model/scenario/BuyTryRefusal.h"

#include "client/framework/Localization.h"

namespace client {

void toastBuyTryRefusal(proto::BuyTry::Result result, Prompts::Place place) {
  if (result == proto::BuyTry::money_limit) prompts().toast(_tr("not enough money"), place);
  if (result == proto::BuyTry::daily_times_limit) prompts().toast(_tr("cannot_buy_challenge_again"), place);
}

}  // namespace client
