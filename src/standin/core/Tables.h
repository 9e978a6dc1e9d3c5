#pragma once

#include <optional>
#include <span>

#include "base/Random.h"
#include "schema/AllConfig.h"
#include "schema/Lookups.h"

// Look-ups that several features share.
namespace standin {

using schema::costOfUse;
using schema::InitData;
using schema::initData;
using schema::vipPrivilege;

const cfg::VipInitDataConfig& vipRow(int vipLevel);
// The index drawn; nothing when no weight is above 0.
std::optional<int> drawByWeight(std::span<const int64_t> weights, base::Dice& dice);

}  // namespace standin
