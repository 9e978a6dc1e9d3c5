#pragma once

#include <cstdint>

#include "schema/AllConfig.h"
#include "schema/Lookups.h"

namespace client {

using schema::AllConfig;

using schema::InitData;
using schema::initData;

// Loads the tables from the files that this platform ships. Throws when they are missing or broken.
void loadConfiguration();

}  // namespace client
