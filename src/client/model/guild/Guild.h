#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Service.h"
#include "base/Signal.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/guild/GuildFlag.h"
#include "client/model/guild/GuildListener.h"
#include "client/model/guild/GuildState.h"

namespace Trelvonic::Protocol {
class CardPositions;
}

namespace client {

// Sends the guild requests, applies their replies and tells the open guild screen.
class Guild : public base::Service<Guild>, public base::Owner, public GuildState {
public:
  // Runs once the request has succeeded and its changes are applied. A second request of the same kind
  // replaces it.
  using Done = base::Callback<void()>;

  Guild();

  void init() { reqGuildQueryC2S(); }
  // Forgets the player at a logout, so that whoever logs in next, perhaps without guilds open to him, does
  // not find this one's guild.
  void reset();

  void reqGuildQueryC2S();
  void reqGuildCreateC2S(const std::string& name, int flagNumber, const std::string& notice);
  void reqGuildCreateApplyC2S(int64_t guildId, Done done = {});
  void reqGuildChangeBaseC2S(const std::string& notice, int flagNumber, int applyLevel, Done done = {});
  void reqGuildChangeMemberC2S(int64_t playerId, GuildConfig::Action action, int args, Done done = {});
  // The type is a row of `guild_donate`.
  void reqGuildDonateC2S(int type, Done done = {});
  void reqGuildOpenInstanceC2S(int chapterId, Done done = {});
  void reqGuildQuitC2S(Done done = {});
  void reqGuildMailC2S(const std::string& title, const std::string& content);
  void reqGuildFightCheckC2S();
  void reqGuildFightReqC2S(const proto::CardPositions& cards);

  static bool getIsManagerByMember(const GuildMember* member);
  // Whether a name, a notice or a chat line fits a display width.
  static bool isRightLength(std::string_view text, int limit);
  static GuildFlag getFlagIconByInt(int flagNumber) { return GuildFlag::fromNumber(flagNumber); }
  static void toastError(const std::string& word);

  // After every change that the guild screen is told of, for the popups above it.
  base::Signal<>& changed() { return _changed; }
  // The player's own guild has gone: a kick, a quit or its dissolution. Whatever acted on it closes.
  base::Signal<>& ownGuildLost() { return _ownGuildLost; }

  void setGuildView(base::Weak<GuildListener> view) { _view = view; }
  void updateView(std::optional<int> tab = {});

private:
  void onOwnGuildLost() override { _ownGuildLost.emit(); }

  // What the unanswered requests were about.
  struct Pending {
    Done changeBase;
    Done changeMember;
    std::optional<int> applicantVerdict;
    Done apply;
    std::optional<int64_t> applyGuildId;
    Done donate;
    Done openInstance;
    Done quit;
  };

  void onQueryResult(const proto::GuildQueryResultS2C& reply);
  void onGuildList(const proto::GuildListS2C& push) { applyGuildList(push); }
  void onSync(const proto::GuildSyncS2C& push);
  void onCreateResult(const proto::GuildCreateResultS2C& reply);
  void onApplyResult(const proto::GuildCreateApplyResultS2C& reply);
  void onChangeBaseResult(const proto::GuildChangeBaseResultS2C& reply);
  void onChangeMemberResult(const proto::GuildChangeMemberResultS2C& reply);
  void onDonateResult(const proto::GuildDonateResultS2C& reply);
  void onOpenInstanceResult(const proto::GuildOpenInstanceResultS2C& reply);
  void onQuitResult(const proto::GuildQuitResultS2C& reply);
  void onCheckFightResult(const proto::FightErrorBS2CS& reply);

  Request<proto::GuildQueryResultS2C> _query;
  Request<proto::GuildCreateResultS2C> _create;
  Request<proto::GuildCreateApplyResultS2C> _apply;
  Request<proto::GuildChangeBaseResultS2C> _changeBase;
  Request<proto::GuildChangeMemberResultS2C> _changeMember;
  Request<proto::GuildDonateResultS2C> _donate;
  Request<proto::GuildOpenInstanceResultS2C> _openInstance;
  Request<proto::GuildQuitResultS2C> _quit;
  Request<proto::FightErrorBS2CS> _fightCheck;
  Pending _pending;
  base::Weak<GuildListener> _view;
  base::Signal<> _ownGuildLost;
  base::Signal<> _changed;
};

}  // namespace client
