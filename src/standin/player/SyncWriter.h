#pragma once

#include "schema/Messages.h"

namespace standin {

// Both add to the sync what turns the client's copy, `told`, into the present one.
void writeStateChanges(const proto::PlayerBaseInformation& told, const proto::PlayerBaseInformation& present,
                       proto::ClientSync& sync);
void writeDailyChanges(const proto::PlayerDailyChangedInformation& told,
                       const proto::PlayerDailyChangedInformation& present, proto::ClientSync& sync);

}  // namespace standin
