/*
 * Keeps the guilds, from founding and applying to ranking, donating, leaving and mailing. They lie
 * in one shared record, and a request finds the player's guild by searching it. A handler that
 * changes a guild checks first, changes the record, gathers the difference in a GuildSync, answers
 * the asker and tells the other members. Made-up players fill the world: they lead guilds, donate
 * daily and ask to join new ones. An application to a guild that one of them leads stands in two
 * lists, the guild's own and a waiting list that the world tick works off.
 */
#include "standin/guild/Guilds.h"

#include <algorithm>
#include <ranges>

#include "base/NameKey.h"
#include "base/Utf8Shown.h"
#include "config/guild.pb.h"
#include "config/player.pb.h"
#include "protocol/guild.pb.h"
#include "standin/core/Lists.h"
#include "standin/guilds.pb.h"
#include "standin/login/Nicknames.h"
#include "standin/mail/Mails.h"
#include "standin/player/Players.h"

namespace standin {
namespace {

using proto::GuildResult;
using Job = proto::GuildMemberRecord;
using Kind = proto::GuildSync;
using Member = proto::GuildSync_Member;

// Seven three-byte characters at 20 each, or fourteen small letters at 10.
constexpr int kMaxNameWidth = 140;    // In tenths.
constexpr int kMaxNoticeWidth = 960;  // In tenths.
// The client's field breaks a long notice into lines, whose breaks take no width; these bound the breaks.
constexpr int64_t kMaxNoticeLines = 16;
constexpr size_t kMaxNoticeBytes = 1024;
// A flag is three rows of `guild_flag`, of these types, two digits each.
constexpr int kFlagPartBase = 100;
constexpr int kFlagTypes[] = {1, 2, 3};
constexpr int64_t kFirstGuildId = 7001;
// How many made-up players ask to join a guild that a player founds.
constexpr int kFirstApplicants = 2;

struct MadeUpGuild {
  const char* name;
  int flag;
  int applyLevel;
  int64_t exp;
  int members;
  const char* notice;
};

// The guilds that the made-up players lead, by the strongest first.
constexpr MadeUpGuild kMadeUpGuilds[] = {
    {"虎豹骑", 12141, 40, 9800, 4, "每日捐献，副本全勤，来者不拒！"},
    {"白马义从", 22247, 0, 4200, 3, "新人请多捐献，共同进步。"},
    {"陷阵营", 31343, 30, 1500, 2, "陷阵之志，有死无生。"},
};

bool isMadeUp(const Player& player) { return player.user().empty(); }

bool isManager(const Member& member) {
  return member.player().job() == Job::CHAIRMAN || member.player().job() == Job::VICE_CHAIRMAN;
}

bool isRanker(const Member& member) { return !isManager(member); }

int64_t applicantOf(const Kind::Applicant& entry) { return entry.data().id(); }
int64_t playerOf(const Member& entry) { return entry.player().player(); }

const cfg::guildConfig& rules() { return AllConfig::guild().at(1); }

bool isFitNotice(const std::string& notice) {
  // The size is checked first, so that an overlong text is neither scanned nor copied. Fifteen
  // breaks pass, which make sixteen lines.
  if (notice.size() > kMaxNoticeBytes || std::ranges::count(notice, '\n') >= kMaxNoticeLines) return false;
  std::string typed = notice;
  // widthOf would count a break as 10.
  std::erase(typed, '\n');
  return Guilds::widthOf(typed) <= kMaxNoticeWidth;
}

// Every member and every player who looks the guild up reads it: as typed, less what would reorder or hide
// what follows.
std::string shownNotice(const std::string& notice) {
  return base::utf8::shown(notice, base::utf8::LineBreaks::Kept);
}

// Up to the smallest number of three parts, the client draws the first part of each type.
bool isFlag(int64_t flag) {
  if (flag >= 0 && flag <= kFlagPartBase * kFlagPartBase) return true;
  // Pairs of digits are taken from the end, so the types are walked backwards: 12141 gives row 41
  // for type 3, row 21 for type 2 and row 1 for type 1. Anything left over means too many digits.
  int64_t parts = flag;
  for (const int type : kFlagTypes | std::views::reverse) {
    const auto* row = AllConfig::guild_flag().find(static_cast<int>(parts % kFlagPartBase));
    if (!row || row->type() != type) return false;
    parts /= kFlagPartBase;
  }
  return parts == 0;
}

// No limit, or a level that a player may have.
bool isApplyLevel(int64_t level) {
  return level == 0 || AllConfig::charlevel().find(static_cast<int>(level));
}

int maxMembersOf(const proto::GuildBase& base) {
  const auto* level = AllConfig::guild_level().find(base.guild_level());
  return level ? level->max_member() : 0;
}

Kind baseChange(const Kind& guild) {
  Kind change;
  change.mutable_base()->set_sync(true);
  *change.mutable_base()->mutable_base() = guild.base().base();
  return change;
}

// Serves the stored guild as well as a change, since both are the same message: admit adds the new
// member to both with it.
Kind::Member& addMemberChange(Kind& change, Kind::Kind kind, const Member& member) {
  auto& entry = *change.add_member();
  entry = member;
  entry.set_sync(kind);
  return entry;
}

}  // namespace

Guilds::Guilds(Game& game) : Feature(game) {
  handle(&Guilds::query);
  handle(&Guilds::create);
  handle(&Guilds::apply);
  handle(&Guilds::changeBase);
  handle(&Guilds::changeMember);
  handle(&Guilds::donate);
  handle(&Guilds::quit);
  listen(&Guilds::mail);
}

// Measures in tenths by the first byte of a character: from 0x80 up it counts as three bytes long
// and 20 wide, a capital is 12 and the rest are 10. "Ab虎" is 12 + 10 + 20 = 42.
int64_t Guilds::widthOf(const std::string& text) {
  int64_t width = 0;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    width += byte >= 0x80 ? 20 : byte >= 'A' && byte <= 'Z' ? 12 : 10;
    i += byte >= 0x80 ? 3 : 1;
  }
  return width;
}

void Guilds::onStart() { foundMadeUpGuilds(); }

void Guilds::onWorldTick() {
  answerApplications();
  donateForMadeUpMembers();
}

Guilds::Sync* Guilds::guildById(int64_t guildId) {
  for (auto& guild : *game.shared<record::Guilds>().mutable_guild()) {
    if (guild.base().base().guild_id() == guildId) return &guild;
  }
  return nullptr;
}

Guilds::Sync* Guilds::guildOf(int64_t playerId) {
  for (auto& guild : *game.shared<record::Guilds>().mutable_guild()) {
    if (memberIn(guild, playerId)) return &guild;
  }
  return nullptr;
}

// Points into the guild's list, so it must not be used after the member is removed.
Guilds::Member* Guilds::memberIn(Sync& guild, int64_t playerId) {
  return findIn(*guild.mutable_member(), playerOf, playerId);
}

// A guild as a newcomer's client needs it, with members and applicants marked as added. Their data
// in the record dates from when they joined or applied, so it is taken afresh from the players;
// where a player is not found, the stored data stays.
Guilds::Sync Guilds::whole(const Sync& guild) {
  Sync copy = guild;
  copy.mutable_base()->set_sync(true);
  for (auto& member : *copy.mutable_member()) {
    member.set_sync(Kind::_ADD_);
    if (Player* player = game.players().find(playerOf(member)))
      *member.mutable_data() = player->relationRecord();
  }
  for (auto& applicant : *copy.mutable_apply()) {
    applicant.set_sync(Kind::_ADD_);
    if (Player* player = game.players().find(applicantOf(applicant)))
      *applicant.mutable_data() = player->relationRecord();
  }
  return copy;
}

void Guilds::tell(const Sync& guild, const Sync& change, int64_t except) {
  proto::GuildSyncS2C push;
  *push.mutable_sync() = change;
  for (const auto& member : guild.member()) {
    const Player* player = game.players().find(playerOf(member));
    if (player && playerOf(member) != except && player->isOnline()) player->send(push);
  }
}

void Guilds::tellEveryone(const proto::GuildListS2C& change) {
  for (const Player* player : game.players().all()) {
    if (player->isOnline()) player->send(change);
  }
}

void Guilds::query(Request& request, const proto::GuildQueryC2S&) {
  proto::GuildQueryResultS2C reply;
  for (const auto& guild : game.shared<record::Guilds>().guild()) {
    *reply.add_guildlist() = guild.base().base();
    if (findIn(guild.apply(), applicantOf, request.player.id()))
      reply.add_apply_guild(guild.base().base().guild_id());
  }
  if (const Sync* own = guildOf(request.player.id())) *reply.mutable_guild() = whole(*own);
  reply.set_flag(reply.has_guild());
  request.reply(reply);
}

Guilds::Sync& Guilds::found(Player& chairman, const std::string& name, int flag, const std::string& notice) {
  auto& all = game.shared<record::Guilds>();
  // An empty record gives 7001, and the next guild gets 7002. The last id is kept apart from the
  // list, so the id of a dissolved guild is not given out again.
  const int64_t id = std::max(all.last_guild_id() + 1, kFirstGuildId);
  all.set_last_guild_id(id);
  Sync& guild = *all.add_guild();
  auto& base = *guild.mutable_base()->mutable_base();
  base.set_guild_id(id);
  base.set_guild_name(name);
  base.set_guild_level(1);
  base.set_guild_flag(flag);
  base.set_guild_notice(notice);
  base.set_guild_create(now());
  base.set_guild_creater(chairman.id());
  base.set_guild_apply(0);
  // The chairman joins like the others, as an ordinary member, and is raised afterwards. The
  // returned change is left aside, as the guild has no other member to tell.
  admit(guild, chairman);
  memberIn(guild, chairman.id())->mutable_player()->set_job(Job::CHAIRMAN);
  return guild;
}

// Adds the player as an ordinary member and returns the difference for the caller to send. The
// caller must have made sure that there is room and that the player has no guild. Open
// applications are withdrawn first, and the guilds concerned hear of it from withdrawApplications;
// 0 exempts none, since guild ids start at 7001.
Guilds::Sync Guilds::admit(Sync& guild, Player& player) {
  withdrawApplications(player.id(), 0);
  Member member;
  auto& record = *member.mutable_player();
  record.set_player(player.id());
  record.set_job(Job::ORDINARY);
  record.set_join_time(now());
  record.set_guild_id(guild.base().base().guild_id());
  // A donation counts for the player's day, in whichever guild it was made.
  const auto* leaver =
      findIn(game.shared<record::Guilds>().leaver(), &record::Guilds::Leaver::player, player.id());
  // Someone who donates, quits and joins another guild on the same day keeps the time, and so
  // cannot donate twice that day.
  if (leaver) record.set_donate_time(leaver->donate_time());
  *member.mutable_data() = player.relationRecord();
  Sync change;
  addMemberChange(change, Kind::_ADD_, member);
  addMemberChange(guild, Kind::_ADD_, member);
  return change;
}

void Guilds::withdrawApplications(int64_t playerId, int64_t exceptGuild) {
  for (auto& guild : *game.shared<record::Guilds>().mutable_guild()) {
    const int64_t guildId = guild.base().base().guild_id();
    if (guildId == exceptGuild || !findIn(guild.apply(), applicantOf, playerId)) continue;
    eraseFrom(*guild.mutable_apply(), applicantOf, playerId);
    Sync change;
    auto& entry = *change.add_apply();
    entry.set_sync(Kind::_REMOVE_);
    entry.mutable_data()->set_id(playerId);
    tell(guild, change);
  }
  eraseFrom(*game.shared<record::Guilds>().mutable_waiting(), &record::Guilds::Application::player, playerId);
}

Guilds::Sync Guilds::addApplicant(Sync& guild, const Player& player) {
  Sync change;
  auto& entry = *change.add_apply();
  entry.set_sync(Kind::_ADD_);
  *entry.mutable_data() = player.relationRecord();
  *guild.add_apply() = entry;
  return change;
}

// The price is taken last, so a refusal for the name, the flag or a guild already joined costs
// nothing.
void Guilds::create(Request& request, const proto::GuildCreateC2S& message) {
  using Reply = proto::GuildCreateResultS2C;
  Player& player = request.player;
  const std::string& name = message.guild_name();
  if (guildOf(player.id())) return request.replyWith<Reply>(GuildResult::GUILD_ALREADY_JOINED);
  // Keyed only once it is known to be short: a key takes time in proportion to the text.
  const bool isFit =
      widthOf(name) <= kMaxNameWidth && base::isPlainText(name) && isFitNotice(message.guild_notice());
  // An empty key stands for unfit text as well as for a name without a key, so one test below
  // refuses both.
  const std::string key = isFit ? base::nameKey(name) : std::string();
  if (key.empty() || isReservedName(name)) return request.replyWith<Reply>(GuildResult::GUILD_TEXT_INVALID);
  if (!isFlag(message.guild_flag())) return request.replyWith<Reply>(GuildResult::UNKNOWN);
  // Names that look alike are one name.
  for (const auto& guild : game.shared<record::Guilds>().guild()) {
    if (base::nameKey(guild.base().base().guild_name()) == key)
      return request.replyWith<Reply>(GuildResult::GUILD_NAME_TAKEN);
  }
  const auto price = Reward::ofCurrency(rules().currency_type(), rules().currency_count());
  if (!price || !player.treasury().spend(*price))
    return request.replyWith<Reply>(GuildResult::GUILD_CANNOT_PAY);

  Sync& guild = found(player, name, message.guild_flag(), shownNotice(message.guild_notice()));
  const int64_t guildId = guild.base().base().guild_id();
  Reply reply;
  reply.set_error(GuildResult::NO_ERROR_CODE);
  *reply.mutable_sync() = whole(guild);
  // Built before anyone asks to join, so the founder gets the made-up applicants as separate
  // pushes after this reply.
  request.reply(reply);

  proto::GuildListS2C news;
  *news.add_new_guild() = guild.base().base();
  tellEveryone(news);
  askToJoin(*guildById(guildId));
}

// The made-up players without a guild who are nearest the founder's level.
void Guilds::askToJoin(Sync& guild) {
  std::vector<const Player*> loners = game.players().all();
  std::erase_if(loners, [&](const Player* other) {
    return !isMadeUp(*other) || other->name().empty() || guildOf(other->id());
  });
  // Lowest levels first, with ties in the order of the player list: of levels 12, 5 and 9, those
  // with 5 and 9 ask.
  std::ranges::stable_sort(loners, {}, [](const Player* other) { return other->level(); });
  for (const Player* other : loners | std::views::take(kFirstApplicants)) {
    if (findIn(guild.apply(), applicantOf, other->id())) continue;
    tell(guild, addApplicant(guild, *other));
  }
}

// The setting is in hours and the clock in seconds: a reapply_time of 24 bars the player for 86400
// seconds after leaving or being kicked. Someone who has not left a guild has no entry and is not
// barred.
bool Guilds::hasLeftRecently(int64_t playerId) const {
  const auto& leavers = game.shared<record::Guilds>().leaver();
  const auto* leaver = findIn(leavers, &record::Guilds::Leaver::player, playerId);
  return leaver && now() < leaver->time() + int64_t{rules().reapply_time()} * 3600;
}

void Guilds::apply(Request& request, const proto::GuildCreateApplyC2S& message) {
  using Reply = proto::GuildCreateApplyResultS2C;
  Player& player = request.player;
  Sync* guild = guildById(message.guild_id());
  if (!guild) return request.replyWith<Reply>(GuildResult::GUILD_NOT_FOUND);
  if (guildOf(player.id())) return request.replyWith<Reply>(GuildResult::GUILD_ALREADY_JOINED);
  if (findIn(guild->apply(), applicantOf, player.id()))
    return request.replyWith<Reply>(GuildResult::GUILD_ALREADY_APPLIED);
  if (hasLeftRecently(player.id())) return request.replyWith<Reply>(GuildResult::CONDITION_NOT_MATCH);
  if (player.level() < guild->base().base().guild_apply())
    return request.replyWith<Reply>(GuildResult::GUILD_PLAYER_LEVEL_LIMIT);

  // A full guild still takes applications; the room is checked when one is accepted.
  tell(*guild, addApplicant(*guild, player));
  request.replyWith<Reply>(GuildResult::NO_ERROR_CODE);
  const auto& members = guild->member();
  const auto chairman =
      std::ranges::find(members, Job::CHAIRMAN, [](const Member& m) { return m.player().job(); });
  const Player* leader = chairman == members.end() ? nullptr : game.players().find(playerOf(*chairman));
  // A made-up chairman does not answer by request, so the application also waits for
  // answerApplications. Under another chairman, a manager has to decide in changeMember.
  if (leader && isMadeUp(*leader)) {
    auto& waiting = *game.shared<record::Guilds>().add_waiting();
    waiting.set_guild_id(message.guild_id());
    waiting.set_player(player.id());
    waiting.set_time(now());
  }
}

void Guilds::answerApplications() {
  auto& all = game.shared<record::Guilds>();
  // Copied out first, because the loop below erases from the waiting list, and so does admit.
  std::vector<record::Guilds::Application> due;
  for (const auto& waiting : all.waiting()) {
    if (waiting.time() + kAnswerDelay <= now()) due.push_back(waiting);
  }
  for (const auto& application : due) {
    // Taken off whatever comes of it, so an application is tried once and not again at the next
    // tick.
    eraseFrom(*all.mutable_waiting(), &record::Guilds::Application::player, application.player());
    Sync* guild = guildById(application.guild_id());
    Player* player = game.players().find(application.player());
    if (!guild || !player || !findIn(guild->apply(), applicantOf, player->id())) continue;
    if (guildOf(player->id()) || guild->member_size() >= maxMembersOf(guild->base().base())) continue;
    const int64_t guildId = application.guild_id();
    Sync change = admit(*guild, *player);
    guild = guildById(guildId);
    tell(*guild, change, player->id());
    if (player->isOnline()) {
      proto::GuildSyncS2C push;
      *push.mutable_sync() = whole(*guild);
      player->send(push);
    }
  }
}

void Guilds::changeBase(Request& request, const proto::GuildChangeBaseC2S& message) {
  using Reply = proto::GuildChangeBaseResultS2C;
  Sync* guild = guildOf(request.player.id());
  if (!guild) return request.replyWith<Reply>(GuildResult::GUILD_NOT_JOINED);
  if (!isManager(*memberIn(*guild, request.player.id())))
    return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);
  if (!isFitNotice(message.guild_notice())) return request.replyWith<Reply>(GuildResult::GUILD_TEXT_INVALID);
  if (!isFlag(message.guild_flag()) || !isApplyLevel(message.apply_level()))
    return request.replyWith<Reply>(GuildResult::UNKNOWN);
  // Nothing is set until the notice, the flag and the level have passed, so a refused request
  // leaves the base as it was.
  auto& base = *guild->mutable_base()->mutable_base();
  base.set_guild_notice(shownNotice(message.guild_notice()));
  base.set_guild_flag(message.guild_flag());
  base.set_guild_apply(message.apply_level());
  const Sync change = baseChange(*guild);
  Reply reply;
  reply.set_error(GuildResult::NO_ERROR_CODE);
  *reply.mutable_sync() = change;
  request.reply(reply);
  tell(*guild, change, request.player.id());
}

// Settles an application, kicks a member or changes a job. Managers may do the first two; jobs are
// the chairman's alone. The branches gather the change, and the shared end replies with it and
// tells the others.
void Guilds::changeMember(Request& request, const proto::GuildChangeMemberC2S& message) {
  using Reply = proto::GuildChangeMemberResultS2C;
  using Action = proto::GuildChangeMemberC2S;
  Player& player = request.player;
  Sync* guild = guildOf(player.id());
  if (!guild) return request.replyWith<Reply>(GuildResult::GUILD_NOT_JOINED);
  const int64_t guildId = guild->base().base().guild_id();
  const Member& viewer = *memberIn(*guild, player.id());
  const bool isChairman = viewer.player().job() == Job::CHAIRMAN;
  if (!isManager(viewer)) return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);

  Sync change;
  if (message.action() == Action::_APPLY_) {
    Player* applicant = game.players().find(message.player());
    if (!applicant || !findIn(guild->apply(), applicantOf, message.player()))
      return request.replyWith<Reply>(GuildResult::GUILD_MEMBER_NOT_FOUND);
    // Refused before the application is erased, so it can be accepted once there is room. An
    // applicant who has joined elsewhere goes on, whatever the room, to have the stale application
    // removed.
    if (message.args() == 1 && !guildOf(applicant->id()) &&
        guild->member_size() >= maxMembersOf(guild->base().base()))
      return request.replyWith<Reply>(GuildResult::GUILD_FULL);
    const bool joinedElsewhere = guildOf(applicant->id()) != nullptr;
    // The application goes whether it is accepted, with args of 1, or rejected, with another
    // value.
    eraseFrom(*guild->mutable_apply(), applicantOf, applicant->id());
    auto& removal = *change.add_apply();
    removal.set_sync(Kind::_REMOVE_);
    removal.mutable_data()->set_id(applicant->id());
    if (message.args() == 1 && !joinedElsewhere) {
      // Merged so that the members get the removed application and the new member in one push.
      change.MergeFrom(admit(*guild, *applicant));
      guild = guildById(guildId);
      if (applicant->isOnline()) {
        proto::GuildSyncS2C push;
        *push.mutable_sync() = whole(*guild);
        applicant->send(push);
      }
    } else if (message.args() == 1) {
      Reply refused;
      refused.set_error(GuildResult::GUILD_ALREADY_JOINED);
      request.reply(refused);
      return tell(*guild, change);
    }
  } else {
    Member* target = memberIn(*guild, message.player());
    // Managers cannot act on themselves, so a chairman does not step down here without naming a
    // successor.
    if (!target || target == &viewer) return request.replyWith<Reply>(GuildResult::GUILD_MEMBER_NOT_FOUND);
    const auto targetJob = target->player().job();
    if (message.action() == Action::_KICK_) {
      // Not even the chairman kicks a vice chairman, who must first be made ordinary.
      if (!isRanker(*target)) return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);
      // After this, target points at an erased entry, hence the id from the message below.
      change = remove(*guild, message.player());
      guild = guildById(guildId);
      // The player is no longer among the members, so tell would miss them.
      if (const Player* kicked = game.players().find(message.player()); kicked && kicked->isOnline()) {
        proto::GuildSyncS2C push;
        *push.mutable_sync() = change;
        kicked->send(push);
      }
    } else if (message.action() == Action::_CHANGE_ && isChairman) {
      const int vices = static_cast<int>(std::ranges::count(
          guild->member(), Job::VICE_CHAIRMAN, [](const Member& m) { return m.player().job(); }));
      switch (message.args()) {
        case Job::VICE_CHAIRMAN:
          if (!isRanker(*target)) return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);
          if (vices >= kViceChairmen) return request.replyWith<Reply>(GuildResult::GUILD_JOB_FULL);
          target->mutable_player()->set_job(Job::VICE_CHAIRMAN);
          break;
        case Job::ORDINARY:
          if (targetJob != Job::VICE_CHAIRMAN) return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);
          target->mutable_player()->set_job(Job::ORDINARY);
          break;
        // The chair passes in one step: the target takes it and the old chairman becomes ordinary,
        // so the guild does not end up with two. Two updates go out, the old chairman's here and
        // the target's below.
        case Job::CHAIRMAN: {
          target->mutable_player()->set_job(Job::CHAIRMAN);
          Member* self = memberIn(*guild, player.id());
          self->mutable_player()->set_job(Job::ORDINARY);
          addMemberChange(change, Kind::_UPDATE_, *self);
          break;
        }
        default: return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);
      }
      addMemberChange(change, Kind::_UPDATE_, *target);
    } else {
      return request.replyWith<Reply>(GuildResult::GUILD_NO_RIGHT);
    }
  }
  Reply reply;
  reply.set_error(GuildResult::NO_ERROR_CODE);
  *reply.mutable_sync() = change;
  request.reply(reply);
  tell(*guild, change, player.id());
}

// Takes the member out and notes when they left, for hasLeftRecently, and when they last donated,
// for a later admit. The entry is copied into the change before it is erased. A later departure
// overwrites the player's earlier note.
Guilds::Sync Guilds::remove(Sync& guild, int64_t playerId) {
  Sync change;
  int64_t donated = 0;
  if (const Member* member = memberIn(guild, playerId)) {
    addMemberChange(change, Kind::_REMOVE_, *member);
    donated = member->player().donate_time();
  }
  eraseFrom(*guild.mutable_member(), playerOf, playerId);
  auto& leaver = findOrAdd(*game.shared<record::Guilds>().mutable_leaver(), &record::Guilds::Leaver::player,
                           &record::Guilds::Leaver::set_player, playerId);
  leaver.set_time(now());
  leaver.set_donate_time(donated);
  return change;
}

// References to the guild are void after this, so it takes the id, and the caller must not touch
// the guild again. Waiting applications go with it. Players outside the guild are told too, since
// query lists the guilds to them as well.
void Guilds::dissolve(int64_t guildId) {
  eraseFrom(
      *game.shared<record::Guilds>().mutable_guild(),
      [](const Sync& guild) { return guild.base().base().guild_id(); }, guildId);
  eraseFrom(*game.shared<record::Guilds>().mutable_waiting(), &record::Guilds::Application::guild_id,
            guildId);
  proto::GuildListS2C news;
  news.add_dismiss()->set_guild_id(guildId);
  tellEveryone(news);
}

// Gives the guild and the member what the donation row is worth, without taking payment: donate
// does that first, and made-up members pay nothing. The time noted in the member's entry is what
// bars a second donation that day.
Guilds::Sync Guilds::credit(Sync& guild, Member& member, int row) {
  const auto& gift = AllConfig::guild_donate().at(row);
  auto& base = *guild.mutable_base()->mutable_base();
  base.set_guild_exp(base.guild_exp() + gift.exp());
  base.set_guild_coin(base.guild_coin() + gift.coin());
  base.set_guild_money(base.guild_money() + gift.money());
  // Experience is not used up by a level, so the table's figures are totals. If level 2 needs 1000
  // and level 3 needs 3000, a guild of level 1 that reaches 3200 climbs to 3 at once.
  while (const auto* next = AllConfig::guild_level().find(base.guild_level() + 1)) {
    if (base.guild_exp() < next->guild_exp()) break;
    base.set_guild_level(base.guild_level() + 1);
  }
  member.mutable_player()->set_point(member.player().point() + gift.point());
  member.mutable_player()->set_donate_time(now());
  Sync change = baseChange(guild);
  addMemberChange(change, Kind::_UPDATE_, member);
  return change;
}

void Guilds::donate(Request& request, const proto::GuildDonateC2S& message) {
  using Reply = proto::GuildDonateResultS2C;
  Player& player = request.player;
  Sync* guild = guildOf(player.id());
  if (!guild) return request.replyWith<Reply>(GuildResult::GUILD_NOT_JOINED);
  const auto* gift = AllConfig::guild_donate().find(message.type());
  if (!gift) return request.replyWith<Reply>(GuildResult::UNKNOWN);
  Member& member = *memberIn(*guild, player.id());
  // A time of 0 means no donation yet and must not be taken for a day.
  if (member.player().donate_time() > 0 &&
      Clock::dayOf(member.player().donate_time()) == game.clock().today())
    return request.replyWith<Reply>(GuildResult::NEED_JOIN_TIME);
  // Row 1 is paid in coins, the others in gold.
  const Reward price = message.type() == 1 ? Reward::coins(gift->currency()) : Reward::gold(gift->currency());
  if (!player.treasury().spend(price)) return request.replyWith<Reply>(GuildResult::GUILD_CANNOT_PAY);

  // The contribution is also what the guild store takes.
  player.treasury().grant(Reward::of(Reward::Kind::GuildPoint, gift->point()));
  const Sync change = credit(*guild, member, message.type());
  Reply reply;
  reply.set_error(GuildResult::NO_ERROR_CODE);
  *reply.mutable_sync() = change;
  request.reply(reply);
  tell(*guild, change, player.id());
}

void Guilds::donateForMadeUpMembers() {
  for (auto& guild : *game.shared<record::Guilds>().mutable_guild()) {
    Sync change;
    for (auto& member : *guild.mutable_member()) {
      const Player* player = game.players().find(playerOf(member));
      if (!player || !isMadeUp(*player)) continue;
      if (member.player().donate_time() > 0 &&
          Clock::dayOf(member.player().donate_time()) == game.clock().today())
        continue;
      // Each donation merges its member into the one change for this guild. The base is set afresh
      // below, so the members receive it as it stands after the last donation.
      change.MergeFrom(credit(guild, member, 1));
    }
    if (change.member_size() == 0) continue;
    *change.mutable_base()->mutable_base() = guild.base().base();
    tell(guild, change);
  }
}

// A chairman must hand over the chair first, or be the last member. In the latter case the guild
// is dissolved, which the players online hear of, and nobody is left to tell of the change.
void Guilds::quit(Request& request, const proto::GuildQuitC2S&) {
  using Reply = proto::GuildQuitResultS2C;
  Player& player = request.player;
  Sync* guild = guildOf(player.id());
  if (!guild) return request.replyWith<Reply>(GuildResult::GUILD_NOT_JOINED);
  const bool isChairman = memberIn(*guild, player.id())->player().job() == Job::CHAIRMAN;
  if (isChairman && guild->member_size() > 1)
    return request.replyWith<Reply>(GuildResult::GUILD_CHAIRMAN_CANNOT_QUIT);
  const int64_t guildId = guild->base().base().guild_id();
  const Sync change = remove(*guild, player.id());
  Reply reply;
  reply.set_error(GuildResult::NO_ERROR_CODE);
  *reply.mutable_sync() = change;
  request.reply(reply);
  if (guildById(guildId)->member_size() == 0) return dissolve(guildId);
  tell(*guildById(guildId), change);
}

// Writes to the members whether online or not, leaving out the sender. Refusals are silent. Leave
// to write is asked once for the whole mailing, not for each receiver.
void Guilds::mail(Request& request, const proto::GuildMailC2S& message) {
  Sync* guild = guildOf(request.player.id());
  if (!guild || memberIn(*guild, request.player.id())->player().job() != Job::CHAIRMAN) return;
  if (!game.feature<Mails>().mayWrite(request.player)) return;
  for (const auto& member : guild->member()) {
    Player* receiver = game.players().find(playerOf(member));
    if (receiver && receiver != &request.player)
      game.feature<Mails>().sendPrivate(request.player, *receiver, message.titile(), message.content());
  }
}

// The strongest made-up players each lead a guild, with some of the others as its members.
void Guilds::foundMadeUpGuilds() {
  auto& all = game.shared<record::Guilds>();
  // Done once for the life of the record. Without made-up players the mark is not set, so the next
  // start tries again.
  if (all.founded()) return;
  std::vector<const Player*> madeUp = game.players().all();
  std::erase_if(madeUp, [](const Player* other) { return !isMadeUp(*other) || other->name().empty(); });
  if (madeUp.empty()) return;
  all.set_founded(true);
  std::ranges::stable_sort(madeUp, std::greater{}, [](const Player* other) { return other->level(); });
  auto next = madeUp.begin();
  // The players are dealt out from the strongest down: the first plan, of 4, takes one as chairman
  // and the next three as members, and the second plan goes on from the fifth. When they run out,
  // the last guild stays smaller and the remaining plans are not founded.
  for (const MadeUpGuild& plan : kMadeUpGuilds) {
    if (next == madeUp.end()) break;
    Player& chairman = game.players().at((*next++)->id());
    Sync& guild = found(chairman, plan.name, plan.flag, plan.notice);
    const int64_t guildId = guild.base().base().guild_id();
    auto& base = *guild.mutable_base()->mutable_base();
    base.set_guild_apply(plan.applyLevel);
    base.set_guild_exp(plan.exp);
    // The same climb as in credit, so that the level agrees with the experience just set.
    while (const auto* level = AllConfig::guild_level().find(base.guild_level() + 1)) {
      if (base.guild_exp() < level->guild_exp()) break;
      base.set_guild_level(base.guild_level() + 1);
    }
    for (int joined = 1; joined < plan.members && next != madeUp.end(); ++joined) {
      admit(*guildById(guildId), game.players().at((*next++)->id()));
      // The chairman has index 0, so the one just admitted is at index joined.
      Member& member = *guildById(guildId)->mutable_member(joined);
      // With 4 members the points fall from 300 to 200 and 100.
      member.mutable_player()->set_point(100 * (plan.members - joined));
      if (joined == 1) member.mutable_player()->set_job(Job::VICE_CHAIRMAN);
    }
  }
}

}  // namespace standin
