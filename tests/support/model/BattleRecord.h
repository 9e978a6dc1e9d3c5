/*
 * Builds a battle result from protobuf text and appends events in the order of the calls. An event
 * is stored as a type code beside its serialized bytes, so the code given to add must match the
 * template's message type, which nothing here checks.
 */
#pragma once

#include <memory>
#include <string>

#include "client/model/battle/BattleEnums.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_event.pb.h"
#include "support/core/CoreTest.h"

namespace support {

// Writes a battle record by hand:
// `BattleRecord("cards {…}").add<proto::CardTurnEvent>(PbEventType::EventTypeTurn, "card_index: 1").share()`.
struct BattleRecord {
  explicit BattleRecord(const std::string& text) { parseInto(text, record); }

  template <class Event>
  BattleRecord& add(client::PbEventType code, const std::string& text = {}) {
    return addBytes(static_cast<int>(code), parse<Event>(text).SerializeAsString());
  }
  BattleRecord& addBytes(int code, const std::string& bytes) {
    auto& event = *record.add_events();
    event.set_type(code);
    event.set_event_info(bytes);
    return *this;
  }
  // Copies the record, so events added later do not reach a result already shared.
  auto share() const { return std::make_shared<const proto::NormalBattleResult>(record); }

  proto::NormalBattleResult record;
};

}  // namespace support
