/*
 * Carries guild requests to the server and brings the replies back into the inherited GuildState.
 * A request that takes a callback parks it in `_pending` before sending; the reply handler takes
 * it out, stops with a toast if the server refused, and otherwise applies the changes before
 * running it. Redraws go through updateView, which reaches the guild screen and then the popups
 * listening to `changed()`. Pushes that answer no request enter the same state through their own
 * handlers.
 */
#include "client/model/guild/Guild.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "config/guild.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/guild.pb.h"

namespace client {

using proto::GuildResult;

namespace {

constexpr int kOwnGuildTab = 0;

// Tells whether the request was granted; if not, the player is told why.
bool isGranted(GuildResult::Error error) {
  if (error == GuildResult::NO_ERROR_CODE) return true;
  Guild::toastError(GuildResult::Error_Name(error));
  return false;
}

proto::GuildChangeMemberC2S::Action wordOf(GuildConfig::Action action) {
  switch (action) {
    case GuildConfig::Action::Apply: return proto::GuildChangeMemberC2S::_APPLY_;
    case GuildConfig::Action::Change: return proto::GuildChangeMemberC2S::_CHANGE_;
    case GuildConfig::Action::Kick: return proto::GuildChangeMemberC2S::_KICK_;
  }
  // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
  // when a new action is not handled.
  return proto::GuildChangeMemberC2S::UNKNOWN;
}

}  // namespace

Guild::Guild()
    : _query(this, &Guild::onQueryResult),
      _create(this, &Guild::onCreateResult),
      _apply(this, &Guild::onApplyResult),
      _changeBase(this, &Guild::onChangeBaseResult),
      _changeMember(this, &Guild::onChangeMemberResult),
      _donate(this, &Guild::onDonateResult),
      _openInstance(this, &Guild::onOpenInstanceResult),
      _quit(this, &Guild::onQuitResult),
      _fightCheck(this, &Guild::onCheckFightResult) {
  // These two messages can come unasked, so they are registered with the net directly instead of
  // through a Request.
  net().registMsgCallback(this, &Guild::onGuildList);
  net().registMsgCallback(this, &Guild::onSync);
}

void Guild::reset() {
  // Only the GuildState part is replaced; the view, the signals and the message registrations
  // survive for the next login. Clearing `_pending` drops the old player's callbacks.
  static_cast<GuildState&>(*this) = {};
  _pending = {};
}

void Guild::updateView(std::optional<int> tab) {
  // The screen is told before the signal goes out, so popups react after it has been updated.
  if (_view) _view->updateView(tab);
  _changed.emit();
}

void Guild::reqGuildQueryC2S() { _query.send(proto::GuildQueryC2S()); }

void Guild::onQueryResult(const proto::GuildQueryResultS2C& reply) {
  applyQueryResult(reply);
  updateView();
}

void Guild::onSync(const proto::GuildSyncS2C& push) {
  parseGuildSync(push.sync());
  updateView();
}

void Guild::reqGuildCreateC2S(const std::string& name, int flagNumber, const std::string& notice) {
  proto::GuildCreateC2S request;
  request.set_guild_name(name);
  request.set_guild_flag(flagNumber);
  request.set_guild_notice(notice);
  _create.send(request);
}

void Guild::onCreateResult(const proto::GuildCreateResultS2C& reply) {
  if (!isGranted(reply.error())) return;
  parseGuildSync(reply.sync());
  // Guild and package are both brought up to date before the view is told, so it never draws one
  // without the other.
  if (reply.has_client()) package().parseClientSyncMsg(reply.client());
  updateView(kOwnGuildTab);
  prompts().toast(_tr("guild_create_success"));
}

void Guild::reqGuildCreateApplyC2S(int64_t guildId, Done done) {
  _pending.apply = std::move(done);
  _pending.applyGuildId = guildId;
  proto::GuildCreateApplyC2S request;
  request.set_guild_id(guildId);
  _apply.send(request);
}

void Guild::onApplyResult(const proto::GuildCreateApplyResultS2C& reply) {
  // Both are moved out before any check. A refusal thus discards them, and a callback that sends
  // another application can store new values without this handler wiping them afterwards.
  const Done done = std::exchange(_pending.apply, {});
  const auto guildId = std::exchange(_pending.applyGuildId, {});
  // This refusal gets its own text with the waiting hours from the guild config; other errors are
  // shown by name in isGranted.
  if (reply.error() == GuildResult::CONDITION_NOT_MATCH) {
    return toastError("退会" + std::to_string(AllConfig::guild().at(1).reapply_time()) +
                      "小时内无法进行申请操作");
  }
  if (!isGranted(reply.error())) return;
  // The id is absent if a reset came between request and reply, and then no guild is marked.
  if (guildId) markApplied(*guildId);
  done();
  prompts().toast(_tr("apply_has_passed"));
}

void Guild::reqGuildChangeBaseC2S(const std::string& notice, int flagNumber, int applyLevel, Done done) {
  // Outside a guild nothing is sent, and the callback is dropped without being run. The other
  // requests that start with this check behave the same way.
  if (!getSelfGuildBase()) return;
  _pending.changeBase = std::move(done);
  proto::GuildChangeBaseC2S request;
  request.set_guild_notice(notice);
  request.set_guild_flag(flagNumber);
  request.set_apply_level(applyLevel);
  _changeBase.send(request);
}

void Guild::onChangeBaseResult(const proto::GuildChangeBaseResultS2C& reply) {
  const Done done = std::exchange(_pending.changeBase, {});
  if (!isGranted(reply.error())) return;
  parseGuildSync(reply.sync());
  updateView();
  done();
  prompts().toast(_tr("save_success"));
}

void Guild::reqGuildChangeMemberC2S(int64_t playerId, GuildConfig::Action action, int args, Done done) {
  if (!getSelfGuildBase()) return;
  _pending.changeMember = std::move(done);
  // `args` is a verdict only for Apply. For Kick or Change the same number could equal kAccept or
  // kReject and bring up the wrong toast, so nothing is kept.
  _pending.applicantVerdict = action == GuildConfig::Action::Apply ? std::optional(args) : std::nullopt;
  proto::GuildChangeMemberC2S request;
  request.set_player(playerId);
  request.set_action(wordOf(action));
  request.set_args(args);
  _changeMember.send(request);
}

void Guild::onChangeMemberResult(const proto::GuildChangeMemberResultS2C& reply) {
  const Done done = std::exchange(_pending.changeMember, {});
  const auto verdict = std::exchange(_pending.applicantVerdict, {});
  if (!isGranted(reply.error())) return;
  parseGuildSync(reply.sync());
  done();
  // An empty verdict equals neither constant, so other actions end without a toast.
  if (verdict == GuildConfig::kReject) prompts().toast(_tr("reject_pass"));
  if (verdict == GuildConfig::kAccept) prompts().toast(_tr("accept_pass"));
  updateView();
}

void Guild::reqGuildDonateC2S(int type, Done done) {
  if (!getSelfGuildBase()) return;
  _pending.donate = std::move(done);
  proto::GuildDonateC2S request;
  request.set_type(type);
  _donate.send(request);
}

void Guild::onDonateResult(const proto::GuildDonateResultS2C& reply) {
  const Done done = std::exchange(_pending.donate, {});
  if (!isGranted(reply.error())) return;
  parseGuildSync(reply.sync());
  // The reply may also carry changes to the player's package; they are applied before the callback
  // and the redraw, which may read them.
  if (reply.has_client()) package().parseClientSyncMsg(reply.client());
  done();
  updateView();
  prompts().toast(_tr("donate_success"));
}

void Guild::reqGuildOpenInstanceC2S(int chapterId, Done done) {
  if (!getSelfGuildBase()) return;
  _pending.openInstance = std::move(done);
  proto::GuildOpenInstanceC2S request;
  request.set_chepter(chapterId);
  _openInstance.send(request);
}

void Guild::onOpenInstanceResult(const proto::GuildOpenInstanceResultS2C& reply) {
  const Done done = std::exchange(_pending.openInstance, {});
  if (!isGranted(reply.error())) return;
  // State first, then the screen, then the callback, so whatever the callback opens finds the
  // screen already redrawn.
  parseGuildSync(reply.sync());
  updateView();
  done();
}

void Guild::reqGuildQuitC2S(Done done) {
  if (!getSelfGuildBase()) return;
  _pending.quit = std::move(done);
  // Set before sending, so that it already stands when the reply's sync is applied. A refusal
  // takes it back in onQuitResult.
  setActiveQuit(true);
  _quit.send(proto::GuildQuitC2S());
}

void Guild::onQuitResult(const proto::GuildQuitResultS2C& reply) {
  const Done done = std::exchange(_pending.quit, {});
  if (!isGranted(reply.error())) return setActiveQuit(false);
  parseGuildSync(reply.sync());
  done();
  updateView();
  // The reply to this query redraws the screen once more, with the state as the server gives it
  // after the quit.
  reqGuildQueryC2S();
}

void Guild::reqGuildMailC2S(const std::string& title, const std::string& content) {
  if (!getSelfGuildBase()) return;
  proto::GuildMailC2S request;
  request.set_titile(title);
  request.set_content(content);
  // Sent without a Request, so this class waits for no answer and shows no result.
  net().send(request);
}

void Guild::reqGuildFightCheckC2S() { _fightCheck.send(proto::GuildFightCheckC2S()); }

void Guild::onCheckFightResult(const proto::FightErrorBS2CS& reply) {
  // The same message type answers checks for other kinds of fight, so those that are not for the
  // guild stage are ignored here.
  if (!isCheckOf(reply, proto::PVE_GUILD)) return;
  if (reply.error() != reply.NO_ERROR_CODE)
    return toastError(proto::FightErrorBS2CS::Error_Name(reply.error()));
  // Overlays are closed before the move to the battle, which takes the kept reply along in its
  // route.
  prompts().closeOverlays();
  navigator().go(route::Battle{fight::GuildStage{fight::keep(reply)}});
}

void Guild::reqGuildFightReqC2S(const proto::CardPositions& cards) {
  proto::GuildFightReqC2S request;
  *request.mutable_cards() = cards;
  net().send(request);
}

// Null counts as no manager, so the result of a failed member lookup can be passed straight in.
bool Guild::getIsManagerByMember(const GuildMember* member) { return member && member->isManager(); }

// Counted in tenths, because a sum of 1.2s drifts past an exact limit.
bool Guild::isRightLength(std::string_view text, int limit) {
  // With a limit of 6 the text may be 60 wide: "ab公会" takes 10+10+20+20 = 60 and fits, "AB公会"
  // takes 12+12+20+20 = 64 and does not. The step of three bytes matches common Chinese characters
  // in UTF-8.
  constexpr int kPlain = 10, kCapital = 12, kWide = 20, kWideBytes = 3;
  int64_t width = 0;
  for (size_t i = 0; i < text.size();) {
    // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
    // comparison below.
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool isWide = byte >= 0x80;
    width += isWide ? kWide : byte >= 'A' && byte <= 'Z' ? kCapital : kPlain;
    i += isWide ? kWideBytes : 1;
  }
  // Widened before multiplying, so a very large limit cannot overflow an int.
  return width <= int64_t{limit} * kPlain;
}

// A word that this client does not know has lost its spelling on the way.
void Guild::toastError(const std::string& word) {
  prompts().toast(word == "UNKNOWN" ? _tr("system error") : _tran(word));
}

}  // namespace client
