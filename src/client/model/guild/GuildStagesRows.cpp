/*
 * Works out how each guild chapter is drawn and whether it may be opened. It stores nothing and
 * reads the guild, its stage instance and the server clock anew at each call, so the answers
 * change as syncs arrive and time passes. A chapter counts as open while the instance's chapter
 * can be found and its close time lies ahead, and lookOf builds on that.
 */
#include "client/model/guild/GuildStagesRows.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/scenario/Scenario.h"
#include "config/guild.pb.h"

namespace client::GuildStagesRows {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

// The player's own member record, or none while the player has no guild.
const GuildMember* ownMember() {
  const Guild& guild = Guild::Instance();
  if (!guild.getSelfHaveGuild() || !guild.getSelfGuildBase()) return nullptr;
  // Null as well while the guild's list lacks the player. The pointer owns nothing, so it should
  // be used at once and not kept.
  return guild.getSelfMember().get();
}

}  // namespace

std::vector<ChapterPtr> chapters() {
  auto list = Scenario::Instance().getChaptersByChapterType(StageConfig::ChapterType::ChapterTypeGuild);
  std::ranges::sort(list, {}, &ScenarioChapter::getId);
  return list;
}

int64_t secondsLeft() {
  const auto* instance = Guild::Instance().getGuildStageInstance();
  // Without an instance the result is -1, which countdownText shows as "unOpen".
  return instance ? instance->getCloseTime() - Clock::Instance().getCurServerUtcTime() : -1;
}

bool isAnyChapterOpen() {
  const auto* instance = Guild::Instance().getGuildStageInstance();
  return instance && instance->getChapter() && secondsLeft() > 0;
}

bool isChapterOpen(int chapterId) {
  const auto* instance = Guild::Instance().getGuildStageInstance();
  const auto chapter = instance ? instance->getChapter() : nullptr;
  return chapter && chapter->getId() == chapterId && secondsLeft() > 0;
}

Look lookOf(int chapterId) {
  if (isChapterOpen(chapterId)) return {.isOpen = true, .enter = Button::Enabled};
  const GuildMember* member = ownMember();
  const bool isManager = Guild::getIsManagerByMember(member);
  // A different chapter is running. A manager sees a disabled open button, others none, and the
  // enter button stays hidden for both.
  if (isAnyChapterOpen()) return {.open = isManager ? Button::Disabled : Button::Hidden};
  if (isManager) return {.open = Button::Enabled};
  // Nothing is open and the player is no manager: a member gets a disabled enter button, a player
  // without a member record an enabled one.
  return {.enter = member ? Button::Disabled : Button::Enabled};
}

std::string countdownText(int64_t seconds) {
  if (seconds < 0) return _tr("unOpen");
  // Days are rounded up, so 86401 seconds read as 2 days, while exactly 86400 fall through to
  // 24:00:00.
  if (seconds > kDay) return _tr("left time") + _tr("day %{count}", {{"count", (seconds + kDay - 1) / kDay}});
  return _tr("left time") +
         fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

// Money is tested before level, so a guild short of both hears of the money alone; having exactly
// the required amount is enough. A missing guild or config row refuses without a toast. The
// player's job and other open chapters are not looked at here, but in lookOf.
bool mayOpen(int chapterId) {
  const auto& ownGuild = Guild::Instance().getSelfGuildBase();
  const auto* row = AllConfig::guild_instance().find(chapterId);
  if (!Guild::Instance().getSelfHaveGuild() || !ownGuild || !row) return false;
  if (row->money() > ownGuild->getMoney()) {
    Guild::toastError("GUILD_MONEY_LIMIT");
    return false;
  }
  if (row->open_lv() > ownGuild->getLevel()) {
    Guild::toastError("GUILD_LEVEL_LIMIT");
    return false;
  }
  return true;
}

}  // namespace client::GuildStagesRows
