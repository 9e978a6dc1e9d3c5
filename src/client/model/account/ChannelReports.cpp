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

void report(const char* method, const std::vector<std::string>& values) {
  shell::device().callAndroid(shell::kChannelSdkBridge, method, values);
}

std::vector<std::string> profileAt(int level) {
  const auto& guild = Guild::Instance();
  return {std::to_string(level),
          player().getName(),
          Pay::Instance().getPayServerIdAndName().name,
          guild.getSelfHaveGuild() ? guild.getSelfGuildBase()->getName() : "无帮派",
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

}  // namespace client
