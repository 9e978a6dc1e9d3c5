#include "standin/chat/Chats.h"

#include "base/Utf8.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "standin/guild/GuildStages.h"
#include "standin/guilds.pb.h"

namespace standin {
namespace {

// A line no longer than the box of the client takes, counted in characters.
constexpr size_t kLongestLine = 100;
// Seconds between two lines of the made-up players, on each channel.
constexpr int64_t kWorldPause = 40;
constexpr int64_t kGuildPause = 55;

constexpr const char* kWorldLines[] = {
    "有人一起打世界首领吗？",     "通天塔第三十层怎么过？求指点", "新区开服，大家多多关照！",
    "今天的比武场好热闹",         "谁有多余的武将碎片，换一下",   "刚抽到一张五星武将，开心！",
    "征战被人连抢三次，谁干的？", "公会招人，每天捐献的速来",
};
constexpr const char* kGuildLines[] = {
    "副本开了，大家记得去打一下", "今天捐献了吗？",
    "首领还剩一点血，谁补一刀",   "会长威武！",
    "晚上八点一起打副本",         "缺体力的可以先打前面的关卡",
};

proto::ChatS2C lineOf(const proto::RelationRecord& sayer, const std::string& content,
                      proto::ChatChannel channel) {
  proto::ChatS2C line;
  *line.mutable_sayer() = sayer;
  line.set_content(content);
  line.set_channel(channel);
  return line;
}

}  // namespace

Chats::Chats(Game& game) : Feature(game) { listen(&Chats::say); }

// Who hears a line is the server's choice: everyone for the world, the guild for its channel, and the one
// player named for a private line. The speaker always hears it too.
void Chats::say(Request& request, const proto::ChatC2S& message) {
  Player& speaker = request.player;
  const std::string& content = message.content();
  const std::u32string characters = base::utf8::decode(content);
  if (characters.empty() || characters.size() > kLongestLine ||
      characters.find(base::utf8::kReplacement) != std::u32string::npos)
    return;
  const proto::ChatS2C line = lineOf(speaker.relationRecord(), content, message.channel());
  switch (message.channel()) {
    case proto::TO_WORLD: return game.broadcast(line);
    case proto::TO_GUILD: {
      const proto::GuildSync* guild = game.feature<GuildStages>().guildOf(speaker.id());
      if (!guild) return;
      for (const auto& member : guild->member()) {
        if (const Player* hearer = game.players().find(member.data().id())) hearer->send(line);
      }
      return;
    }
    case proto::TO_PLAYER: {
      const Player* hearer = game.players().find(message.player());
      if (!hearer || hearer->id() == speaker.id()) return;
      hearer->send(line);
      return speaker.send(line);
    }
    default: return;
  }
}

void Chats::onWorldTick() {
  if (now() >= _nextWorldLine) {
    if (_nextWorldLine > 0) speakForTheWorld();
    _nextWorldLine = now() + kWorldPause;
  }
  if (now() >= _nextGuildLine) {
    if (_nextGuildLine > 0) speakInGuilds();
    _nextGuildLine = now() + kGuildPause;
  }
}

// The made-up players are those whom nobody logs in as.
void Chats::speakForTheWorld() {
  std::vector<const Player*> idle;
  for (const Player* player : game.players().all()) {
    if (player->user().empty()) idle.push_back(player);
  }
  if (idle.empty() || game.sessions().onlinePlayers().empty()) return;
  const Player& sayer = *game.dice().pick(idle);
  game.broadcast(lineOf(sayer.relationRecord(), game.dice().pick(kWorldLines), proto::TO_WORLD));
}

// In each guild that has somebody online, one of its made-up members speaks.
void Chats::speakInGuilds() {
  for (const auto& guild : game.shared<record::Guilds>().guild()) {
    std::vector<const Player*> idle, online;
    for (const auto& member : guild.member()) {
      const Player* player = game.players().find(member.data().id());
      if (!player) continue;
      if (player->user().empty()) idle.push_back(player);
      if (player->isOnline()) online.push_back(player);
    }
    if (idle.empty() || online.empty()) continue;
    const auto line =
        lineOf(game.dice().pick(idle)->relationRecord(), game.dice().pick(kGuildLines), proto::TO_GUILD);
    for (const Player* hearer : online) hearer->send(line);
  }
}

}  // namespace standin
