/*
 * Passes the player's role, level and profile to the SDK bridge of certain Android login channels.
 * The public functions compare the current login channel with fixed names and build the list of
 * values for the one that matches; on other channels nothing is sent.
 */
#include "client/model/account/ChannelReports.h"

#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildBase.h"
#include "client/model/player/Player.h"
#include "client/model/recharge/Pay.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"

namespace client {
namespace {

bool isChannel(std::string_view name) { return shell::ChannelManager::getCurrentLoginChannel() == name; }

// The values travel without names, so their order carries the meaning and must stay as it is for
// each channel.
void report(const char* method, const std::vector<std::string>& values) {
  shell::device().callAndroid(shell::kChannelSdkBridge, method, values);
}

std::string guildNameOr(const char* none) {
  const auto& guild = Guild::Instance();
  // Both the flag and the guild's data are checked before the name is read; otherwise the caller's
  // own wording for "no guild" is used.
  return guild.getSelfHaveGuild() && guild.getSelfGuildBase() ? guild.getSelfGuildBase()->getName() : none;
}

// The level is a parameter so that a level-up can report the level it was given, without reading
// it from the player.
std::vector<std::string> profileAt(int level) {
  return {std::to_string(level),
          player().getName(),
          Pay::Instance().getPayServerIdAndName().name,
          guildNameOr("无帮派"),
          std::to_string(player().getMoney()),
          std::to_string(player().getVipLevel())};
}

}  // namespace

void reportNewRoleToChannel() {
  const auto& server = Pay::Instance().getPayServerIdAndName();
  if (isChannel("u9")) report("userCreateRole", profileAt(player().getLevel()));
  if (isChannel("kuaifa"))
    report("userCreateRole", {std::to_string(player().getId()), player().getName(), server.id, server.name});
}

void reportLevelToChannel(int level) {
  if (isChannel("u9") || isChannel("kuaifa")) report("userUpgrade", profileAt(level));
}

void reportPlayerToChannel() {
  constexpr char kMethod[] = "getUserInfo";
  const auto& server = Pay::Instance().getPayServerIdAndName();
  const std::string id = std::to_string(player().getId()), level = std::to_string(player().getLevel());
  const std::string& name = player().getName();
  // The same facts go in a different order per channel: "vivo" gets the server's id before the
  // player's name, "uc" gets it last.
  if (isChannel("vivo")) report(kMethod, {id, level, server.id, name, server.name});
  if (isChannel("huawei")) report(kMethod, {level, name, server.name, guildNameOr("玩家尚未入会")});
  if (isChannel("u9")) report(kMethod, profileAt(player().getLevel()));
  if (isChannel("kuaifa")) report(kMethod, {id, name, level, server.id, server.name});
  if (isChannel("uc")) report(kMethod, {id, level, name, server.name, server.id});
}

}  // namespace client
