#pragma once

#include <optional>
#include <span>

#include "base/Random.h"
#include "schema/AllConfig.h"

// Look-ups that several features share.
namespace standin {

// Rows of `characterinitdata`.
enum class Setting {
  MaxStamina = 4,
  StaminaSeconds = 5,
  MaxItemCells = 11,
  MaxTokens = 15,
  TokenSeconds = 16,
  FirstStarterDrop = 25,
  SecondStarterDrop = 26,
  ThirdStarterDrop = 27,
};

int setting(Setting row);
// The price of the n-th use, counted from 1, of something that grows dearer.
std::optional<int64_t> costOfUse(int costType, int use);
int vipPrivilege(int privilege, int vipLevel);
const cfg::VipInitDataConfig& vipRow(int vipLevel);
// The index drawn; nothing when no weight is above 0.
std::optional<int> drawByWeight(std::span<const int64_t> weights, base::Dice& dice);

}  // namespace standin
