/*
 * Holds one shared object per row of the boss table and keeps it current from the server's query
 * reply and pushes. Each handler looks the boss up by id, ignores an id that the table lacks, and
 * changes the object before it tells any listener. Because the objects are shared, whoever holds a
 * boss sees the change too. The screen's list is derived on demand from the server's clock, which
 * also rewrites the stored left times and states.
 */
#include "client/model/boss/BossList.h"

#include <algorithm>
#include <span>

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/boss/Boss.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/ItemOrder.h"
#include "config/boss.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/boss.pb.h"

namespace client {
namespace {

// The first row's window, and the first that opens at another time.
BossWindows readWindows() {
  const cfg::BossInitDataConfig* first = nullptr;
  BossWindows windows;
  for (const auto& row : AllConfig::bossinitdata()) {
    if (!first) first = &row;
    // Openings of 720, 720 and 1260 give 720 and 1260: the second window follows the rows until
    // its opening differs, and this check then keeps later rows from replacing it.
    if (windows.open1 != windows.open2) break;
    windows = {first->open_time(), row.open_time(), first->close_time(), row.close_time()};
  }
  return windows;
}

// A message that names no generals leaves the present ones.
void takePlusCards(Boss& boss, const google::protobuf::RepeatedPtrField<proto::BossBonusCard>& entries) {
  if (entries.empty()) return;
  std::vector<Boss::PlusCard> cards;
  for (const auto& entry : entries) {
    // Card 123 becomes 12301, and a bonus of 2500 becomes 25 percent.
    cards.push_back({base::saturatedSum(base::saturatedProduct(entry.card(), 100), 1), entry.per() / 100.0});
  }
  boss.setExtPlusCards(std::move(cards));
}

void takeHit(Boss& boss, const proto::BossDamage& hit) {
  boss.setDamage(hit.damage());
  boss.setHpShare(hit.hp());
}

}  // namespace

BossList::BossList()
    : _query(this, &BossList::BossQueryDataResult, RequestWait::None), _windows(readWindows()) {
  net().registMsgCallback(this, &BossList::updateBossDamage);
  net().registMsgCallback(this, &BossList::updateBossState);
  net().registMsgCallback(this, &BossList::bossFightResult);
  for (const auto& row : AllConfig::bossinitdata()) _bossArray.push_back(std::make_shared<Boss>(row));
}

void BossList::askForBossFight() { _query.send(proto::BossQueryDataC2S()); }

std::shared_ptr<Boss> BossList::getBossById(int id) const {
  const auto boss = std::ranges::find(_bossArray, id, &Boss::getId);
  return boss == _bossArray.end() ? nullptr : *boss;
}

std::shared_ptr<Boss> BossList::getCurActiveBoss() const {
  const auto boss = std::ranges::find(_bossArray, BossState::FIGHTING, &Boss::getBossState);
  return boss == _bossArray.end() ? nullptr : *boss;
}

BossList::Bosses BossList::getRecentBoss() const {
  const base::Date now = Clock::Instance().getCurServerTimeAsTable();
  // At second 72000 the limit is 100800: an opening tomorrow at 43200 is 57600 away and stays,
  // while the same time a day later is 144000 away and drops out. The strict comparison below
  // shuts out kFarAway even at midnight, when the limit equals it.
  const int64_t untilTomorrowEnds = 2 * base::kDay - now.secondOfDay();
  Bosses recent;
  for (const auto& boss : _bossArray) {
    if (boss->updateLeftTime(now) < untilTomorrowEnds) recent.push_back(boss);
  }
  sortBoss(recent);
  return recent;
}

void BossList::sortBoss(Bosses& bosses) {
  const base::Date now = Clock::Instance().getCurServerTimeAsTable();
  // Both sort keys are stored values, so they must be refreshed before any comparison.
  for (const auto& boss : bosses) {
    boss->updateLeftTime(now);
    boss->updateBossState(now);
  }
  selectionSort(bosses, [](const auto& boss) { return static_cast<int>(boss->getBossState()); });
  for (auto first = bosses.begin(); first != bosses.end();) {
    // Finding the end of a group this way works only because the bosses are already ordered by
    // state. Negating the left time then puts 7200 before 3600.
    const auto last = std::ranges::upper_bound(bosses, (*first)->getBossState(), {}, &Boss::getBossState);
    selectionSort(std::span(first, last), [](const auto& boss) { return -boss->getLeftTime(); });
    first = last;
  }
}

bool BossList::isValidBossTime() const {
  // Counts whole minutes with both ends included: with a close of 780, second 46859 is still
  // minute 780 and passes. Only the time of day matters here, not the weekday or the date.
  const int64_t minute = Clock::Instance().getCurServerTimeAsTable().secondOfDay() / base::kMinute;
  return (_windows.open1 <= minute && minute <= _windows.close1) ||
         (_windows.open2 <= minute && minute <= _windows.close2);
}

bool BossList::getBossTipFlag() const {
  return gameData().checkSystemOpenCondition(Feature::WorldBoss, false) && isValidBossTime();
}

void BossList::BossQueryDataResult(const proto::BossQueryDataResultS2C& reply) {
  for (const auto& entry : reply.list()) {
    const auto boss = getBossById(entry.boss());
    if (!boss) continue;
    // A listed boss is taken as open; one that is not listed keeps its state.
    boss->setBossState(BossState::FIGHTING);
    takePlusCards(*boss, entry.card());
    boss->setFrozenTime(entry.self().cd());
    boss->setSpeedUpCount(entry.self().relive());
    boss->setHpShare(entry.hpper());
    boss->updateTopPlayerRank(entry.rank());
    boss->setDamageForPlayer(entry.self().damage());
    engine::notifications().post(EventType::BOSS_UPDATE);
  }
}

void BossList::updateBossState(const proto::BossFightStateS2C& push) {
  const auto boss = getBossById(push.boss());
  if (!boss) return;
  if (push.state() == push.BOSS_OPEN) {
    // An opening announced outside both windows makes the boss wait, and Boss::updateBossState
    // leaves it so until another state is set.
    boss->setBossState(isValidBossTime() ? BossState::FIGHTING : BossState::WAITING_FOR_OPEN);
  } else if (push.state() == push.BOSS_CLOSE) {
    boss->setBossState(BossState::CLOSE);
  }
  takePlusCards(*boss, push.card());
  _stateChanged.emit(boss);
}

void BossList::updateBossDamage(const proto::BossDamageNoticeS2C& push) {
  const auto boss = getBossById(push.damage().boss());
  if (!boss) return;
  takeHit(*boss, push.damage());
  _hit.emit(boss);
}

void BossList::bossFightResult(const proto::BossFightResultS2C& push) {
  const auto boss = getBossById(push.damage().boss());
  if (!boss) return;
  const bool isKilled = push.damage().hp() <= 0;
  takeHit(*boss, push.damage());
  boss->setDamageForPlayer(push.data().damage());
  boss->setFrozenTime(isKilled ? 0 : push.data().cd());
  // Unlike FIGHTING, this state lets the clock decide again at the next Boss::updateBossState.
  if (isKilled) boss->setBossState(BossState::KILLED);
}

}  // namespace client
