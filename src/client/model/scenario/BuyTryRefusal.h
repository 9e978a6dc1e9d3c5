#pragma once

#include "client/model/Prompts.h"
#include "protocol/campaign.pb.h"
#include "schema/Messages.h"

namespace client {

// Says why a further try was not sold; an unknown reason shows nothing.
void toastBuyTryRefusal(proto::BuyTry::Result result, Prompts::Place place);

}  // namespace client
