#pragma once

#include <string_view>
#include <vector>

#include "client/model/guild/GuildBase.h"

// Who may do what in a guild, and the order in which things are listed.
namespace client::GuildRules {

enum class MemberAction { Info, AppointViceChairman, Kick, Dismiss, HandOver, Quit };

std::vector<MemberAction> actionsOn(const GuildMember& viewer, const GuildMember& target);
bool canMailAll(const GuildMember& member);

// The apply level `steps` places on in the cycle of choices. One that is no choice counts as the first.
int stepApplyLevel(int level, int steps);
// The requirement that the guild list shows; only the guild's own is enforced locally.
int shownApplyLevel(const GuildBase& guild);

// The guild id that a search for this text looks up: the nearest whole number, or 0 for a text that is no
// number or one too large for an id.
int64_t searchIdOf(std::string_view text);

// By experience, then id. A guild's place in this order is its rank.
void sortGuilds(GuildList& guilds);
// By job, then contribution, then id.
void sortMembers(GuildBase::Members& members);

}  // namespace client::GuildRules
