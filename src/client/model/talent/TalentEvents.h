#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "client/model/talent/TalentEvent.h"
#include "schema/Messages.h"

namespace client {

enum class BankStatus { NORMAL, BANK_LEVELUP, BANK_LEVELUP_DONE };

// How the talent bank's level-up stands.
struct BankLevelUp {
  BankStatus status = BankStatus::NORMAL;
  std::optional<int64_t> endTime = {};  // While rising; absent while the server's answer is awaited.
  bool isConfirmed = false;             // When done: the server has reported the new level.
  int level = 0;                        // The level it rises from; once confirmed, the new one.
};

// The level being raised, to the epoch second at which that ends.
using RisingTalents = std::map<int, int64_t>;
// The level that was raised, to whether the server has confirmed the end.
using EndedTalents = std::map<int, bool>;

// What the talent model tells its screens. They get the model's own lists, and take out what they have shown.
struct TalentEvents {
  // Before the reply's sync is applied.
  TalentEvent<const proto::TalentGetPointResultS2C&> TALENT_GETPOINT{"TALENT_GETPOINT"};
  TalentEvent<BankLevelUp&> BANK_LEVELUP{"BANK_LEVELUP"};
  TalentEvent<RisingTalents&> TALENT_LEVELUP{"TALENT_LEVELUP"};
  TalentEvent<EndedTalents&, BankLevelUp&> TALENT_LEVELUP_CAN_END{"TALENT_LEVELUP_CAN_END"};
  TalentEvent<> TALENT_BANK_CHANGED{"TALENT_BANK_CHANGED"};
  // The uncollected points; also fired as soon as a listener is added.
  TalentEvent<int64_t> TALENT_PRODUCE_CHANGED{"TALENT_PRODUCE_CHANGED"};
};

}  // namespace client
