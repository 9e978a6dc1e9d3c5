#pragma once

#include <array>

namespace client::GuildConfig {

// The numbers order the member list, and name the new job in a change request.
enum class MemberType { Chairman = 1, ViceChairman, Elite, Normal };

// The `type` of `guild_flag` rows.
enum class FlagType { Color = 1, Boader, Flag };

enum class Action { Apply, Change, Kick };

// The argument of Action::Apply.
inline constexpr int kReject = 0;
inline constexpr int kAccept = 1;

// Display widths, as Guild::isRightLength counts them.
inline constexpr int kMaxNameWidth = 14;
inline constexpr int kMaxNoticeWidth = 96;

inline constexpr std::array kApplyLevels = {30, 40, 50, 60, 70};

}  // namespace client::GuildConfig
