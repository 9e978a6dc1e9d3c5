/*
 * Wraps the report message of one fight and reads its values on demand. The message is held by
 * value, so the report does not depend on the reply that brought it.
 */
#pragma once

#include "client/model/expedition/PVPBaseData.h"

namespace client {

// One expedition fight.
class BattleReport {
public:
  explicit BattleReport(const proto::PVPReport& report) : _report(report) {}

  int64_t getId() const { return _report.report_id(); }
  // Builds a new object at each call, as getDefender does.
  PVPBaseData getAttacker() const { return PVPBaseData(_report.attacker()); }
  PVPBaseData getDefender() const { return PVPBaseData(_report.defender()); }
  // 2 to 4: the attacker won; 5 to 7: the defender.
  int getBattleResult() const { return _report.result().result(); }
  int getBattleAttackScore() const { return _report.result().source_attack(); }
  int getBattleDefendScore() const { return _report.result().source_defend(); }
  int64_t getCoin() const { return _report.result().coin(); }
  int64_t getMinerCoin() const { return _report.result().miner_coin(); }
  int64_t getAllCoin() const { return getCoin() + getMinerCoin(); }
  int getTelentPoint() const { return _report.result().talent_point(); }
  int64_t getFightTime() const { return _report.fighttime(); }
  // Protobuf returns the default for a field that is not set, so getFightTime alone cannot tell a
  // missing time from 0.
  bool hasFightTime() const { return _report.has_fighttime(); }
  // 0 when the fight cannot be replayed.
  int64_t getReviewId() const { return _report.review_id(); }

private:
  proto::PVPReport _report;
};

}  // namespace client
