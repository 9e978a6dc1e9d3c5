#include "standin/chat/Chats.h"

#include <algorithm>

#include "base/Utf8.h"
#include "base/Utf8Shown.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "standin/guild/GuildStages.h"

namespace standin {
namespace {

// A line no longer than the box of the client takes, counted in characters.
constexpr size_t kLongestLine = 100;
// A speaker says a few lines at once, and one more every two seconds: five lines in ten seconds always pass,
// which is faster than anyone types. Whatever is said past that is not passed on, so that nobody floods the
// others' connections.
constexpr int64_t kLinesAtOnce = 5;
constexpr int64_t kSecondsPerLine = 2;
// All who speak to the world together: no more than one can read, however many connections or guests say it.
constexpr int64_t kWorldLinesAtOnce = 10;
constexpr int64_t kWorldSecondsPerLine = 1;
// Seconds before a made-up player answers.
constexpr int64_t kSoonest = 4, kLatest = 12;

constexpr const char* kWorldLines[] = {
    "有人一起打世界首领吗？",     "通天塔第三十层怎么过？求指点", "新区开服，大家多多关照！",
    "今天的比武场好热闹",         "谁有多余的武将碎片，换一下",   "刚抽到一张五星武将，开心！",
    "征战被人连抢三次，谁干的？", "公会招人，每天捐献的速来",
};
constexpr const char* kGuildLines[] = {
    "副本开了，大家记得去打一下", "今天捐献了吗？", "首领还剩一点血，谁补一刀", "晚上八点一起打副本",
    "缺体力的可以先打前面的关卡",
};
// Said of the chairman, and so never by the chairman himself.
constexpr const char* kPraiseOfTheChairman = "会长威武！";

proto::ChatS2C lineOf(const proto::RelationRecord& sayer, const std::string& content,
                      proto::ChatChannel channel) {
  proto::ChatS2C line;
  *line.mutable_sayer() = sayer;
  line.set_content(content);
  line.set_channel(channel);
  return line;
}

}  // namespace

Chats::Chats(Game& game) : Feature(game), _world(kWorldLinesAtOnce, kWorldSecondsPerLine, now()) {
  listen(&Chats::say);
}

// Who hears a line is the server's choice: everyone for the world, the guild for its channel, and the one
// player named for a private line. The speaker always hears it too.
void Chats::say(Request& request, const proto::ChatC2S& message) {
  Player& speaker = request.player;
  const std::string content = base::utf8::shown(message.content(), base::utf8::LineBreaks::Dropped);
  const std::u32string characters = base::utf8::decode(content);
  if (characters.empty() || characters.size() > kLongestLine ||
      characters.find(base::utf8::kReplacement) != std::u32string::npos)
    return;
  if (message.channel() == proto::TO_NOBODY) return;
  if (!mayPassOn(speaker, message.channel())) return;
  const proto::ChatS2C line = lineOf(speaker.relationRecord(), content, message.channel());
  switch (message.channel()) {
    case proto::TO_WORLD: game.broadcast(line); return awaitAnswer(proto::TO_WORLD, speaker.id());
    case proto::TO_GUILD: {
      const proto::GuildSync* guild = game.feature<GuildStages>().guildOf(speaker.id());
      if (!guild) return;
      for (const auto& member : guild->member()) {
        if (const Player* hearer = game.players().find(member.player().player())) hearer->send(line);
      }
      return awaitAnswer(proto::TO_GUILD, speaker.id());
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

bool Chats::mayPassOn(const Player& speaker, proto::ChatChannel channel) {
  std::vector<LinePace*> paces = {&paceOf(_speakers, speaker.id())};
  if (const auto session = game.sessions().sessionOf(speaker.id()))
    paces.push_back(&paceOf(_connections, *session));
  if (channel == proto::TO_WORLD) paces.push_back(&_world);
  if (!std::ranges::all_of(paces, [this](LinePace* pace) { return pace->hasLine(now()); })) return false;
  for (LinePace* pace : paces) pace->take();
  return true;
}

template <class Key>
LinePace& Chats::paceOf(std::map<Key, LinePace>& paces, const Key& key) {
  return paces.try_emplace(key, kLinesAtOnce, kSecondsPerLine, now()).first->second;
}

// One answer at a time on each channel, however much is said meanwhile.
void Chats::awaitAnswer(proto::ChatChannel channel, int64_t speaker) {
  const auto isOnChannel = [channel](const Answer& answer) { return answer.channel == channel; };
  if (std::ranges::any_of(_answers, isOnChannel)) return;
  _answers.push_back({now() + game.dice().between(kSoonest, kLatest), channel, speaker});
}

void Chats::onWorldTick() {
  // Who has not spoken lately has nothing counted against him, so the allowances kept follow who is talking.
  const auto isFull = [this](const auto& entry) { return entry.second.isFull(now()); };
  std::erase_if(_speakers, isFull);
  std::erase_if(_connections, isFull);

  const auto due =
      std::ranges::partition(_answers, [this](const Answer& answer) { return answer.at > now(); });
  std::vector<Answer> answers(due.begin(), due.end());
  _answers.erase(due.begin(), due.end());
  for (const Answer& answer : answers) {
    if (answer.channel == proto::TO_WORLD) answerTheWorld();
    if (answer.channel == proto::TO_GUILD) answerInGuildOf(answer.speaker);
  }
}

// The made-up players are those whom nobody logs in as.
void Chats::answerTheWorld() {
  std::vector<const Player*> idle;
  for (const Player* player : game.players().all()) {
    if (player->user().empty()) idle.push_back(player);
  }
  if (idle.empty()) return;
  const Player& sayer = *game.dice().pick(idle);
  game.broadcast(lineOf(sayer.relationRecord(), game.dice().pick(kWorldLines), proto::TO_WORLD));
}

// One of the guild's made-up members answers, if it has any.
void Chats::answerInGuildOf(int64_t speaker) {
  const proto::GuildSync* guild = game.feature<GuildStages>().guildOf(speaker);
  if (!guild) return;
  std::vector<std::pair<const Player*, proto::GuildMemberRecord::Job>> idle;
  std::vector<const Player*> hearers;
  for (const auto& member : guild->member()) {
    const Player* player = game.players().find(member.player().player());
    if (!player) continue;
    if (player->user().empty()) {
      idle.emplace_back(player, member.player().job());
    } else {
      hearers.push_back(player);
    }
  }
  if (idle.empty()) return;
  const auto& [sayer, job] = game.dice().pick(idle);
  std::vector<const char*> lines(std::begin(kGuildLines), std::end(kGuildLines));
  if (job != proto::GuildMemberRecord::CHAIRMAN) lines.push_back(kPraiseOfTheChairman);
  const auto line = lineOf(sayer->relationRecord(), game.dice().pick(lines), proto::TO_GUILD);
  for (const Player* hearer : hearers) hearer->send(line);
}

}  // namespace standin
