/*
 * Runs a guild's shared chapter: a manager pays to open it, members fight its current stage, and
 * what one fight leaves of the boss is where the next one starts. The state lives in the guild's
 * shared record as a chapter, a stage, a closing time and the share of the boss that still stands.
 * Opening and fighting refuse before they change the guild, then send the members a partial
 * GuildSync with what changed.
 */
#include "standin/guild/GuildStages.h"

#include <algorithm>

#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/guild.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/guild.pb.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Simulator.h"
#include "standin/campaign/Spoils.h"
#include "standin/campaign/StageBook.h"
#include "standin/campaign/StageFights.h"
#include "standin/core/Lists.h"
#include "standin/guilds.pb.h"

namespace standin {
namespace {

using Check = proto::FightErrorBS2CS;
using Error = proto::GuildResult;
using Job = proto::GuildMemberRecord;
using Result = proto::FightResult;

// Hit points and progress are counted in 1/10000 of a whole boss.
constexpr int kWhole = 10000;

const proto::GuildSync::Member* memberOf(const proto::GuildSync& guild, int64_t player) {
  for (const auto& member : guild.member()) {
    if (member.player().player() == player) return &member;
  }
  return nullptr;
}

bool isManager(const proto::GuildSync::Member& member) {
  return member.player().job() == Job::CHAIRMAN || member.player().job() == Job::VICE_CHAIRMAN;
}

std::vector<const cfg::StageConfig*> stagesOf(int chapter) {
  std::vector<const cfg::StageConfig*> stages;
  for (const auto& stage : AllConfig::stage()) {
    if (stage.chapter_id() == chapter) stages.push_back(&stage);
  }
  return stages;
}

// The first stage of a chapter is the one that no other of its stages leads to.
const cfg::StageConfig* firstStageOf(int chapter) {
  for (const auto* stage : stagesOf(chapter)) {
    if (stage->pre_stage() == 0) return stage;
  }
  return nullptr;
}

// Also the answer for a passed check, with NO_ERROR_CODE as the word.
Check refusal(Check::Error word) {
  Check reply;
  reply.set_error(word);
  reply.mutable_info()->set_fighttype(proto::PVE_GUILD);
  return reply;
}

// Open while it is not closed by time, and its last boss still stands.
const cfg::StageConfig* fightableStage(const proto::GuildSync& guild, int64_t now) {
  const auto& instance = guild.instance().instance();
  // A chapter of 0 means that none was opened. A boss at 0 is that of a last stage, since a stage
  // with a next one moves on and is refilled at once.
  if (instance.chepter() <= 0 || instance.close_time() <= now || instance.bosshp() <= 0) return nullptr;
  return AllConfig::stage().find(instance.current_stage());
}

// Copies the instance as it stands, so it must be called after the instance has been changed.
proto::GuildSync instanceChange(const proto::GuildSync& guild) {
  proto::GuildSync change;
  change.mutable_instance()->set_sync(true);
  *change.mutable_instance()->mutable_instance() = guild.instance().instance();
  return change;
}

}  // namespace

GuildStages::GuildStages(Game& game) : Feature(game) {
  handle(&GuildStages::open);
  handle(&GuildStages::check);
  handle(&GuildStages::fight);
}

proto::GuildSync* GuildStages::guildOf(int64_t player) {
  for (auto& guild : *game.shared<record::Guilds>().mutable_guild()) {
    if (memberOf(guild, player)) return &guild;
  }
  return nullptr;
}

void GuildStages::tellMembers(const proto::GuildSync& guild, const proto::GuildSync& change, int64_t except) {
  proto::GuildSyncS2C push;
  *push.mutable_sync() = change;
  for (const auto& member : guild.member()) {
    const Player* other = game.players().find(member.player().player());
    if (other && other->id() != except && other->isOnline()) other->send(push);
  }
}

void GuildStages::open(Request& request, const proto::GuildOpenInstanceC2S& message) {
  using Reply = proto::GuildOpenInstanceResultS2C;
  proto::GuildSync* guild = guildOf(request.player.id());
  if (!guild) return request.replyWith<Reply>(Error::GUILD_NOT_JOINED);
  if (!isManager(*memberOf(*guild, request.player.id())))
    return request.replyWith<Reply>(Error::GUILD_NO_RIGHT);
  const auto* row = AllConfig::guild_instance().find(message.chepter());
  const auto* first = firstStageOf(message.chepter());
  if (!row || !first) return request.replyWith<Reply>(Error::CONDITION_NOT_MATCH);
  const auto& running = guild->instance().instance();
  // A chapter beaten before its time still counts as running here, so the next one waits for the
  // closing time.
  if (running.chepter() > 0 && running.close_time() > now())
    return request.replyWith<Reply>(Error::GUILD_INSTANCE_RUNNING);
  auto& base = *guild->mutable_base()->mutable_base();
  if (base.guild_money() < row->money()) return request.replyWith<Reply>(Error::GUILD_MONEY_LIMIT);
  if (base.guild_level() < row->open_lv()) return request.replyWith<Reply>(Error::GUILD_LEVEL_LIMIT);

  // Paid once nothing can refuse the request any more.
  base.set_guild_money(base.guild_money() - row->money());
  auto& instance = *guild->mutable_instance();
  instance.set_sync(true);
  instance.mutable_instance()->set_chepter(message.chepter());
  instance.mutable_instance()->set_current_stage(first->id());
  instance.mutable_instance()->set_bosshp(kWhole);
  instance.mutable_instance()->set_close_time(now() + row->duration());

  // A new run of the chapter starts with empty logs.
  proto::GuildSync change = instanceChange(*guild);
  change.mutable_base()->set_sync(true);
  *change.mutable_base()->mutable_base() = base;
  for (const auto* stage : stagesOf(message.chepter())) {
    // The old log is dropped rather than emptied, and the change names the stage without lines.
    eraseFrom(*guild->mutable_record(), &proto::GuildSync::StageLog::stage, stage->id());
    guild->add_record()->set_stage(stage->id());
    change.add_record()->set_stage(stage->id());
  }
  // Sent before the change is moved into the reply, after which its content can no longer be
  // relied on.
  tellMembers(*guild, change, request.player.id());
  Reply reply;
  reply.set_error(Error::NO_ERROR_CODE);
  *reply.mutable_sync() = std::move(change);
  request.reply(std::move(reply));
}

void GuildStages::check(Request& request, const proto::GuildFightCheckC2S&) {
  const proto::GuildSync* guild = guildOf(request.player.id());
  const auto* stage = guild ? fightableStage(*guild, now()) : nullptr;
  if (!stage) return request.reply(refusal(Check::STAGE_CLOSE));
  // The stamina is compared here and not taken. The fight asks the same again, as the boss or the
  // stamina may have changed in between.
  if (request.player.daily().spirit().current() < StageBook(request.player).staminaCost(*stage))
    return request.reply(refusal(Check::NEED_MORE_SPIRIT));
  Check reply = refusal(Check::NO_ERROR_CODE);
  describeDefenders(*stage, *reply.mutable_info());
  request.reply(std::move(reply));
}

// The stage's defenders start with what earlier fights left of them, all of them together being its boss.
// Beating them, or wearing their hit points down to nothing, moves the guild on to the next stage.
void GuildStages::fight(Request& request, const proto::GuildFightReqC2S& message) {
  Player& player = request.player;
  proto::GuildSync* guild = guildOf(player.id());
  const auto* stage = guild ? fightableStage(*guild, now()) : nullptr;
  if (!stage) return request.reply(refusal(Check::STAGE_CLOSE));
  if (player.daily().spirit().current() < StageBook(player).staminaCost(*stage))
    return request.reply(refusal(Check::NEED_MORE_SPIRIT));

  auto& instance = *guild->mutable_instance()->mutable_instance();
  Army defenders = garrisonOf(*stage);
  int64_t wholeHp = 0, hpBefore = 0;
  for (Warrior& warrior : defenders.warriors) {
    // The shared loss is spread evenly: at a bosshp of 2500, a warrior of 5000 hit points starts
    // with 1250. The least is 1, so that rounding down does not put a dead warrior into the fight.
    warrior.hpLeft = std::max<int64_t>(1, warrior.hp * instance.bosshp() / kWhole);
    wholeHp += warrior.hp;
    hpBefore += *warrior.hpLeft;
  }
  // Nothing in the guild has changed yet, so a refused formation leaves it as it was.
  auto battle = fightAtStage(player, message.cards(), std::move(defenders), *stage);
  if (!battle) return request.reply(refusal(Check::INVALID_FORMATION));
  Fight& fight = battle->fight;
  int64_t hpAfter = 0;
  // Hit points below zero count as none, so that overkill does not raise the damage.
  for (const int64_t hp : fight.defendersLeft.hp) hpAfter += std::max<int64_t>(0, hp);
  const int64_t damage = std::max<int64_t>(0, hpBefore - hpAfter);
  // A win takes the rest whole, since rounding down could leave a sliver of a beaten boss.
  // Otherwise the damage is measured against full strength: 1000 of 5000 is a share of 2000, which
  // brings a bosshp of 2500 to 500. The divisor of at least 1 covers a garrison without hit
  // points.
  const int64_t share = fight.isWon() ? instance.bosshp() : damage * kWhole / std::max<int64_t>(1, wholeHp);
  instance.set_bosshp(static_cast<int>(std::max<int64_t>(0, instance.bosshp() - share)));
  // A last stage keeps its 0, which closes the chapter to further fights.
  if (instance.bosshp() == 0 && stage->next_stage() > 0) {
    instance.set_current_stage(stage->next_stage());
    instance.set_bosshp(kWhole);
  }

  // Logged under the stage that was fought, although the guild may have moved on above.
  auto& log = findOrAdd(*guild->mutable_record(), &proto::GuildSync::StageLog::stage,
                        &proto::GuildSync::StageLog::set_stage, stage->id());
  auto& line = *log.add_record();
  line.set_name(player.name());
  line.set_damage(damage);
  line.set_time(now());

  // Every fight pays, won or lost: the damage is the guild's gain.
  fight.dropChests(std::ssize(settleWin(player, *stage)));
  request.reply(resultOf(fight, fight.isWon() ? Result::WIN_LEVEL_2 : Result::LOSE_LEVEL_2));

  proto::GuildSync change = instanceChange(*guild);
  *change.add_record() = log;
  // Passing 0 instead of the fighter's id lets the push go to the fighter too, whose reply is made
  // from the fight alone.
  tellMembers(*guild, change, 0);
}

}  // namespace standin
