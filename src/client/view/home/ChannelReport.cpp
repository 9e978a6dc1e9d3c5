/*
 * Sends the player's details to the Android side, for login channels that have a field list here.
 * The details are gathered from the player, pay and guild models as text. The current login
 * channel then picks one list, and a channel without a list sends nothing.
 */
#include "client/view/home/ChannelReport.h"

#include <map>

#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildBase.h"
#include "client/model/player/Player.h"
#include "client/model/recharge/Pay.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"

namespace client {
namespace {

// Gives the caller's text both when the player has no guild and when the guild's base record is
// absent.
std::string guildNameOr(const std::string& none) {
  const Guild& guild = Guild::Instance();
  return guild.getSelfHaveGuild() && guild.getSelfGuildBase() ? guild.getSelfGuildBase()->getName() : none;
}

}  // namespace

void reportPlayerToChannel() {
  const Player& lord = player();
  const auto& server = Pay::Instance().getPayServerIdAndName();
  const std::string id = std::to_string(lord.getId()), level = std::to_string(lord.getLevel());
  // The values travel without field names, so a list's order is what tells them apart: vivo has
  // the server id third, uc has it last.
  const std::map<std::string, std::vector<std::string>> reports{
      {"vivo", {id, level, server.id, lord.getName(), server.name}},
      {"huawei", {level, lord.getName(), server.name, guildNameOr("玩家尚未入会")}},
      {"u9",
       {level, lord.getName(), server.name, guildNameOr("无帮派"), std::to_string(lord.getMoney()),
        std::to_string(lord.getVipLevel())}},
      {"kuaifa", {id, lord.getName(), level, server.id, server.name}},
      {"uc", {id, level, lord.getName(), server.name, server.id}},
  };
  const auto report = reports.find(shell::ChannelManager::getCurrentLoginChannel());
  if (report != reports.end())
    shell::device().callAndroid(shell::kChannelSdkBridge, "getUserInfo", report->second);
}

}  // namespace client
