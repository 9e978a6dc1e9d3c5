/*
 * Refills two amounts, spirit and command, by one point per interval up to a cap worked out anew
 * from configuration, talents and, for stamina, the VIP level. onCreate fills both and sets the
 * first refresh time; from then on onTick lets topUp catch up on whatever time has passed.
 */
#include "standin/lord/Regeneration.h"

#include <algorithm>

#include "config/vip.pb.h"
#include "standin/core/Tables.h"
#include "standin/player/Talents.h"

namespace standin {
namespace {

constexpr int kStaminaTalent = 3041;
constexpr int kTokenTalent = 3022;

// The beat goes on while the amount is full, as the client's countdown does. What lies above the cap stays.
void topUp(proto::Regenerating& amount, int cap, int interval, int64_t now) {
  // The next refresh is never more than one interval away unless the clock went back. Without this
  // the player would wait until the old time came round again.
  const bool clockWasSetBack = amount.next_refresh_time() > now + interval;
  if (clockWasSetBack) amount.set_next_refresh_time(now + interval);
  if (now < amount.next_refresh_time()) return;
  // Counts every beat missed, the one now due included. With an interval of 300, a refresh due at
  // 1000 and the time at 1700, that is 700 / 300 + 1 = 3 beats, and the next is due at 1900. The
  // interval must be above zero.
  const int64_t beats = (now - amount.next_refresh_time()) / interval + 1;
  amount.set_next_refresh_time(amount.next_refresh_time() + beats * interval);
  if (amount.current() < cap) amount.set_current(std::min<int64_t>(cap, amount.current() + beats));
}

}  // namespace

int Regeneration::maxStamina(const Player& player) {
  // Level 0 means no VIP, and no row is looked up for it.
  const int vipBonus = player.vipLevel() > 0 ? vipRow(player.vipLevel()).vip_max_energy() : 0;
  return initData(InitData::MaxSpirit) + talentBonus(player, kStaminaTalent) + vipBonus;
}

int Regeneration::maxTokens(const Player& player) {
  return initData(InitData::MaxToken) + talentBonus(player, kTokenTalent);
}

void Regeneration::onCreate(Player& player) {
  auto& daily = player.daily();
  daily.mutable_spirit()->set_current(maxStamina(player));
  daily.mutable_spirit()->set_next_refresh_time(now() + initData(InitData::SpiritIntervalSeconds));
  daily.mutable_command()->set_current(maxTokens(player));
  daily.mutable_command()->set_next_refresh_time(now() + initData(InitData::TokenIntervalSeconds));
}

void Regeneration::onTick(Player& player) {
  auto& daily = player.daily();
  topUp(*daily.mutable_spirit(), maxStamina(player), initData(InitData::SpiritIntervalSeconds), now());
  topUp(*daily.mutable_command(), maxTokens(player), initData(InitData::TokenIntervalSeconds), now());
}

// A new level fills the stamina; what lies above the cap stays.
void Regeneration::onLevelUp(Player& player) {
  auto& stamina = *player.daily().mutable_spirit();
  stamina.set_current(std::max(stamina.current(), maxStamina(player)));
}

}  // namespace standin
