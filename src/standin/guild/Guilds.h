#pragma once

#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class GuildSync;
class GuildSync_Member;
}  // namespace Trelvonic::Protocol

namespace standin {

// The guilds, who belongs to them and who asks to. The made-up players lead guilds of their own, accept
// those who apply to them a little later, ask to join a guild that a player founds, and donate every day.
// Every change reaches the members who are online, the one who asked for it in the reply.
class Guilds : public Feature {
public:
  // How long a made-up chairman takes to answer an application.
  static constexpr int64_t kAnswerDelay = 30;
  // Vice chairmen a guild may have.
  static constexpr int kViceChairmen = 2;

  explicit Guilds(Game& game);

  void onStart() override;
  void onWorldTick() override;

  // The display width of a name or a notice, in tenths, as the client measures it.
  static int64_t widthOf(const std::string& text);

private:
  using Sync = proto::GuildSync;
  using Member = proto::GuildSync_Member;

  void query(Request& request, const proto::GuildQueryC2S&);
  void create(Request& request, const proto::GuildCreateC2S& message);
  void apply(Request& request, const proto::GuildCreateApplyC2S& message);
  void changeBase(Request& request, const proto::GuildChangeBaseC2S& message);
  void changeMember(Request& request, const proto::GuildChangeMemberC2S& message);
  void donate(Request& request, const proto::GuildDonateC2S& message);
  void quit(Request& request, const proto::GuildQuitC2S&);
  void mail(Request& request, const proto::GuildMailC2S& message);

  // Null when there is none.
  Sync* guildById(int64_t guildId);
  Sync* guildOf(int64_t playerId);
  static Member* memberIn(Sync& guild, int64_t playerId);

  // The guild as a newcomer receives it, with every member's and applicant's present state.
  Sync whole(const Sync& guild);
  // Tells the members online but one.
  void tell(const Sync& guild, const Sync& change, int64_t except = 0);
  void tellEveryone(const proto::GuildListS2C& change);

  Sync& found(Player& chairman, const std::string& name, int flag, const std::string& notice);
  // Adds the player and drops every application the player has made; the change is returned.
  Sync admit(Sync& guild, Player& player);
  void withdrawApplications(int64_t playerId, int64_t exceptGuild);
  Sync addApplicant(Sync& guild, const Player& player);
  // Pays the guild and the member for a donation of a row of `guild_donate`.
  Sync credit(Sync& guild, Member& member, int row);
  Sync remove(Sync& guild, int64_t playerId);
  void dissolve(int64_t guildId);
  bool hasLeftRecently(int64_t playerId) const;

  void foundMadeUpGuilds();
  void answerApplications();
  void donateForMadeUpMembers();
  void askToJoin(Sync& guild);
};

}  // namespace standin
