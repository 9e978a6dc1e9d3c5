#include "client/model/guild/GuildRules.h"

#include <algorithm>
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
  if (viewer.getPlayerId() == target.getPlayerId()) return {Info, Quit};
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
  return kApplyLevels[base::floorMod(place + steps, std::ssize(kApplyLevels))];
}

int shownApplyLevel(const GuildBase& guild) {
  return std::max(guild.getApplyLevel(), AllConfig::guild().at(1).apply_level());
}

void sortGuilds(GuildList& guilds) {
  std::ranges::stable_sort(guilds, {},
                           [](const auto& guild) { return std::pair(-guild->getExp(), guild->getId()); });
}

void sortMembers(GuildBase::Members& members) {
  std::ranges::stable_sort(members, {}, [](const auto& member) {
    return std::tuple(member->getJobId().value_or(std::numeric_limits<int>::max()), -member->getPoint(),
                      member->getPlayerId());
  });
}

}  // namespace client::GuildRules
