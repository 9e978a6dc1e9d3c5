/*
 * Decides what one member may do to another, steps and shows the apply level, reads a typed search
 * as an id, and sorts guilds and members. The functions keep no state of their own, and the sorts
 * reorder the caller's list in place.
 */
#include "client/model/guild/GuildRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include "base/Date.h"
#include "client/config/AllConfig.h"
#include "client/model/guild/GuildMember.h"
#include "config/guild.pb.h"

namespace client::GuildRules {

using GuildConfig::kApplyLevels;
using GuildConfig::MemberType;

std::vector<MemberAction> actionsOn(const GuildMember& viewer, const GuildMember& target) {
  using enum MemberAction;
  // Tested first, so the player's own entry offers Quit whatever the job.
  if (viewer.getPlayerId() == target.getPlayerId()) return {Info, Quit};
  // An empty job equals neither value, so a target with an unknown job gets Info alone, even from
  // the chairman.
  const bool isRanker = target.getJob() == MemberType::Elite || target.getJob() == MemberType::Normal;
  if (viewer.getJob() == MemberType::Chairman) {
    if (isRanker) return {Info, AppointViceChairman, Kick, HandOver};
    if (target.getJob() == MemberType::ViceChairman) return {Info, Dismiss, HandOver};
  }
  if (viewer.getJob() == MemberType::ViceChairman && isRanker) return {Info, Kick};
  return {Info};
}

bool canMailAll(const GuildMember& member) { return member.getJob() == MemberType::Chairman; }

int stepApplyLevel(int level, int steps) {
  const auto found = std::ranges::find(kApplyLevels, level);
  const auto place = found == kApplyLevels.end() ? 0 : found - kApplyLevels.begin();
  // One step on from 70 is place 5, which wraps to 0 and gives 30. One step back from 30 is place
  // -1, which wraps to 4 and gives 70; a plain % would leave it negative and outside the array.
  return kApplyLevels[base::floorMod(place + steps, std::ssize(kApplyLevels))];
}

int shownApplyLevel(const GuildBase& guild) {
  return std::max(guild.getApplyLevel(), AllConfig::guild().at(1).apply_level());
}

int64_t searchIdOf(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  if (first == std::string_view::npos) return 0;
  std::string_view number = text.substr(first, last - first + 1);
  // A written plus sign is still a number; the parser below takes only a minus.
  if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Ids are far below 2^53, where doubles still hold every whole number.
  constexpr double kLargest = 9007199254740992.0;
  // The whole text has to be used up, so "12a" gives 0. The size is tested before the cast below,
  // which is undefined for a double that int64_t cannot hold.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value) ||
      std::abs(value) >= kLargest)
    return 0;
  // Halves go up: 2.5 becomes 3, and -2.5 becomes -2.
  return static_cast<int64_t>(std::floor(value + 0.5));
}

void sortGuilds(GuildList& guilds) {
  // Negating the experience puts the highest first while ids still ascend: 500 sorts as -500,
  // ahead of 300 as -300.
  std::ranges::stable_sort(guilds, {},
                           [](const auto& guild) { return std::pair(-guild->getExp(), guild->getId()); });
}

void sortMembers(GuildBase::Members& members) {
  std::ranges::stable_sort(members, {}, [](const auto& member) {
    // The largest int stands in for a missing job, which places it after Normal.
    return std::tuple(member->getJobId().value_or(std::numeric_limits<int>::max()), -member->getPoint(),
                      member->getPlayerId());
  });
}

}  // namespace client::GuildRules
