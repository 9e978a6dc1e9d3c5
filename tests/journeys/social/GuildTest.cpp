/*
 * Plays the life of a guild from the hall: applying, founding, managing, donating, handing over,
 * quitting, and losing the guild to a push. The fixture opens the hall, founds a guild and takes
 * copies of the server's guild record, while the tests act through taps and typed text. A change
 * travels from the tap to the server and back into the client's guild model, so the tests wait on
 * the model first and then look at the views and the server. Names, flags and members that a later
 * step needs are read before the view or row that shows them goes away.
 */
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildMember.h"
#include "client/view/component/controls/EditBoxExt.h"
#include "client/view/component/popup/FriendInfoPopup.h"
#include "client/view/guild/GuildDonateView.h"
#include "client/view/guild/GuildFlagSettingsView.h"
#include "client/view/guild/GuildMenusView.h"
#include "client/view/guild/GuildNoticeSettingsView.h"
#include "client/view/guild/GuildProposersView.h"
#include "client/view/guild/GuildSettingsView.h"
#include "client/view/guild/GuildView.h"
#include "engine/widget/EditBox.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"
#include "standin/mail.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"

namespace client {
namespace {

using Job = Trelvonic::Protocol::GuildMemberRecord;

// Gathers the steps that the guild tests share. Its lookups on the server return copies, so a test
// must ask again after each change it wants to see.
class GuildJourney : public SocialJourney {
protected:
  void openHall() {
    support::tapBuilding(game, "sprite_gonghui0");
    game.waitFor("GuildView", 2);
    game.advance(1);
  }
  // Valid only while the hall is on the screen, since the found view is dereferenced. Tests that
  // expect it to be gone ask the game directly.
  GuildView& hall() const { return *game.find<GuildView>(); }
  static Guild& guild() { return Guild::Instance(); }
  record::Guilds serverGuilds() {
    record::Guilds guilds;
    game.server.editWorld([&](standin::Game& world) { guilds = world.shared<record::Guilds>(); });
    return guilds;
  }
  // Searches all guilds for the player's id among the members and returns a copy of the guild, or
  // nothing for a player without one. The tests that dereference the result directly have founded
  // a guild first.
  std::optional<Trelvonic::Protocol::GuildSync> serverGuildOf(int64_t playerId) {
    const auto guilds = serverGuilds();
    for (const auto& each : guilds.guild()) {
      for (const auto& member : each.member())
        if (member.player().player() == playerId) return each;
    }
    return std::nullopt;
  }
  int64_t playerId() { return game.serverPlayer().id(); }
  void openTab(int tab) {
    game.tap("tab" + std::to_string(tab));
    game.advance(0.5);
  }
  // Needs the open hall of a player without a guild, as the second tab then holds the founding
  // form. It returns once the client itself knows of the guild, so callers may use its data at
  // once. A guild founded this way has the player as its first member.
  void found(const std::string& name) {
    openTab(2);
    game.fill("edit_name", name);
    game.tap("btn_create");
    game.waitUntil([] { return guild().getSelfHaveGuild(); }, 2, "the founded guild");
    game.advance(1);
  }
  // Answers the question that a menu entry raises: half a second for it to appear, then 0.8
  // seconds after the ok for what follows. Callers still wait for the change itself, because this
  // pause does not check anything.
  void confirm() {
    game.advance(0.5);
    game.tapText(_tr("ok"));
    game.advance(0.8);
  }
};

TEST_F(GuildJourney, APlayerWithoutAGuildSearchesAppliesAndIsLetInLater) {
  arrive();
  openHall();
  ASSERT_FALSE(hall().hasJoinedGuild());
  ASSERT_FALSE(guild().getGuildList().empty()) << "the made-up players lead guilds";
  picture("guild-list");

  // The strongest guild asks for a higher level than the player has: that is refused here.
  const auto tooHigh = serverGuilds().guild(0).base().base();
  // Makes sure that the level is what stands in the way; with a high enough level the tap below
  // would apply instead.
  ASSERT_GT(tooHigh.guild_apply(), player().getLevel());
  game.tap("btn_join");
  EXPECT_TRUE(game.showsText(_tr("poor level")));
  game.advance(1);
  // Both sides are checked, the client's list of applications and the server's guild, to show that
  // the refused tap left no application anywhere.
  EXPECT_TRUE(guild().getAppliedGuildsList().empty());
  EXPECT_EQ(serverGuilds().guild(0).apply_size(), 0);

  const auto target = serverGuilds().guild(1).base().base();
  openTab(3);
  // Text that is no number must end in the same message as an unknown guild and not in an error;
  // the search by a real id follows in the same field.
  game.fill("edit_id", "letters");
  game.tap("btn_search");
  EXPECT_TRUE(game.showsText(_tr("NOT_HAS_GUILD")));
  game.fill("edit_id", std::to_string(target.guild_id()));
  game.tap("btn_search");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(target.guild_name()));
  picture("guild-search");

  game.tap("btn_join");
  game.waitUntil([&] { return guild().getAppliedGuildsList().contains(target.guild_id()); }, 2,
                 "the application");
  EXPECT_TRUE(game.showsText(_tr("has_applyed") + "..."));
  // Once the application is in, the row shows the applied text with three dots, and no join button
  // is left to apply a second time.
  EXPECT_FALSE(game.shows("btn_join"));
  picture("guild-apply");

  // The made-up chairman answers a little later, and the hall turns to the member's tabs, on the guild's own.
  game.waitUntil([] { return guild().getSelfHaveGuild(); }, 60, "the acceptance");
  game.advance(1);
  EXPECT_TRUE(hall().hasJoinedGuild());
  EXPECT_EQ(hall().shownTab(), 0);
  EXPECT_FALSE(game.shows("btn_edit")) << "an ordinary member manages nothing";
  picture("guild-joined");

  // The hall keeps no place of its own on the way back.
  game.tap("closeBtn");
  game.waitFor("HomeView", 2);
  EXPECT_FALSE(game.find<GuildView>());
}

TEST_F(GuildJourney, AFounderPicksAFlagAcceptsAnApplicantAndRunsTheGuild) {
  arrive();
  openHall();
  openTab(2);
  game.fill("edit_name", "ABCDEFGHIJKL");
  game.tap("btn_create");
  EXPECT_TRUE(game.showsText(_tr("guild_name_too_long")));
  // The refused name must not have founded anything: the server still finds the player in no
  // guild.
  EXPECT_FALSE(serverGuildOf(playerId()));

  game.tap("btn_flag");
  game.waitFor("GuildFlagSettingsView", 1);
  game.tap("arrow1");
  game.tap("arrow4");
  game.advance(0.5);
  picture("guild-flag");
  // The number is read while the picker is open, because the confirm closes it. The same number is
  // then expected in the client's model and, after the founding, on the server.
  const int chosen = game.find<GuildFlagSettingsView>()->flagNumber();
  game.tap("btn_flag_ok");
  game.advance(0.5);
  EXPECT_EQ(guild().getTempFlagId(), chosen);

  // A tab away and back keeps the choice, and the guild is founded with it.
  openTab(1);
  found("<b>赤壁</b>");
  EXPECT_EQ(hall().shownTab(), 0);
  EXPECT_EQ(serverGuildOf(playerId())->base().base().guild_flag(), chosen);
  // The angle brackets test that a name typed by a player is drawn literally and not read as rich
  // text markup.
  EXPECT_TRUE(game.showsText("<b>赤壁</b>"))
      << "a typed name is shown as typed: [" << guild().getSelfGuildBase()->getName() << "] "
      << fmt::format("{}", fmt::join(game.texts(), " | "));
  picture("guild-created");

  game.tap("btn_edit");
  game.waitFor("GuildMenusView", 1);
  game.advance(0.5);
  EXPECT_EQ(game.find<GuildMenusView>()->entries().size(), 4u) << "the chairman also mails everyone";
  picture("guild-manage");

  game.tap("btn_applications");
  game.waitFor("GuildProposersView", 1);
  game.waitUntil([this] { return game.find<GuildProposersView>()->shownCount() > 0; }, 2, "the applicants");
  game.advance(0.5);
  picture("guild-applicants");
  // The count before the permit is kept, so that the wait and the server check can ask for exactly
  // one member more.
  const size_t members = guild().getSelfGuildBase()->getMembers().size();
  game.tap("btn_permit");
  game.waitUntil([&] { return guild().getSelfGuildBase()->getMembers().size() == members + 1; }, 2,
                 "the new member");
  game.advance(0.5);
  EXPECT_EQ(serverGuildOf(playerId())->member_size(), static_cast<int>(members + 1));
  picture("guild-accepted");
  game.tap("closeBtn");
  game.advance(0.5);
  ASSERT_FALSE(game.find<GuildProposersView>());

  game.tap("btn_notice");
  game.waitFor("GuildNoticeSettingsView", 1);
  std::string tooLong;
  // 49 of these characters are one too many: the long notice further down has 24 times 2, which is
  // 48, and is accepted.
  for (int i = 0; i < 49; ++i) tooLong += "战";
  game.fill("edit_notice", tooLong);
  game.tap("btn_notice_ok");
  EXPECT_TRUE(game.showsText(_tr("guild_notice_length_tip")));
  game.advance(1);
  EXPECT_TRUE(game.find<GuildNoticeSettingsView>()) << "the refused text stays to be shortened";
  // The server still holds the single blank that a newly founded guild has as its notice, so the
  // refused text was not saved.
  EXPECT_EQ(serverGuildOf(playerId())->base().base().guild_notice(), " ");
  game.fill("edit_notice", "每日捐献 <i>不许缺席</i>");
  picture("guild-notice");
  game.tap("btn_notice_ok");
  game.waitUntil([] { return guild().getSelfGuildBase()->getNotice() == "每日捐献 <i>不许缺席</i>"; }, 2,
                 "the notice");
  game.advance(0.5);

  // A notice of the full width keeps the breaks of its field, which do not count toward the width, and the
  // guild's card holds all its lines.
  std::string longNotice;
  for (int i = 0; i < 24; ++i) longNotice += "捐献";
  game.tap("btn_notice");
  game.waitFor("GuildNoticeSettingsView", 1);
  game.fill("edit_notice", longNotice);
  // At least two breaks mean that the field has wrapped the text onto three lines or more, without
  // which the later comparison would prove little.
  ASSERT_GE(std::ranges::count(game.find<GuildNoticeSettingsView>()->field()->text(), '\n'), 2);
  game.tap("btn_notice_ok");
  // The earlier notice has no line break, so finding one shows that the new text has arrived.
  game.waitUntil([] { return guild().getSelfGuildBase()->getNotice().find('\n') != std::string::npos; }, 2,
                 "the long notice");
  // The stored notice contains the field's breaks, and taking them out must give back the text
  // exactly as it was typed.
  EXPECT_EQ(EditBoxExt::getOrgText(serverGuildOf(playerId())->base().base().guild_notice()), longNotice);
  game.advance(0.5);
  game.tap("btn_menu_close");
  game.advance(0.5);
  picture("guild-notice-long");
  game.tap("btn_edit");
  game.waitFor("GuildMenusView", 1);
  game.advance(0.5);

  game.tap("btn_settings");
  game.waitFor("GuildSettingsView", 1);
  game.tap("btn_level_back");
  EXPECT_EQ(game.find<GuildSettingsView>()->shownLevel(), 70) << "from 30 back to 70";
  // The picker saves a new flag at once; the settings then keep it with the level.
  game.tap("btn_change_flag");
  game.waitFor("GuildFlagSettingsView", 1);
  game.tap("arrow6");
  const int newFlag = game.find<GuildFlagSettingsView>()->flagNumber();
  // Guards the wait below: if the arrow had led back to the old flag, the wait would succeed at
  // once without any change having been saved.
  ASSERT_NE(newFlag, chosen);
  game.tap("btn_flag_ok");
  game.waitUntil([&] { return guild().getSelfGuildBase()->getFlag() == newFlag; }, 2, "the new flag");
  game.advance(0.5);
  EXPECT_TRUE(game.find<GuildSettingsView>()) << "the settings stay open for their own confirm";
  picture("guild-settings");
  game.tap("btn_settings_ok");
  game.waitUntil([] { return guild().getSelfGuildBase()->getApplyLevel() == 70; }, 2, "the apply level");
  game.advance(0.5);
  EXPECT_FALSE(game.find<GuildSettingsView>());
  // The flag was saved before the settings were confirmed, so this shows that confirming the level
  // did not put the old flag back.
  EXPECT_EQ(serverGuildOf(playerId())->base().base().guild_flag(), newFlag);

  game.tap("btn_mail_all");
  game.waitFor("MailPopup", 1);
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("all_guild_members")));
  picture("guild-mail-all");
  game.fill("edit_title", "集合");
  game.fill("edit_content", "今晚八点副本");
  game.advance(2);
  game.tap("bn_send");
  game.advance(1);
  // Member 0 is the founder and member 1 the applicant let in earlier. Reading the mailbox of that
  // other player shows that the letter went beyond the sender.
  const auto newcomer = serverGuildOf(playerId())->member(1).player().player();
  const auto& letters = game.server.player(newcomer).part<record::MailBox>().mails().data();
  ASSERT_GT(letters.size(), 0);
  EXPECT_EQ(letters.rbegin()->title(), "集合") << "every member has the letter";

  game.tap("btn_menu_close");
  game.advance(0.5);
  game.tap("btn_stages");
  game.waitFor("GuildChaptersView", 2);
}

TEST_F(GuildJourney, TheChairmanAppointsKicksDonatesOnceHandsOverAndQuits) {
  arrive();
  openHall();
  found("赤壁");
  // Two applicants are needed, as one of them is appointed and later made chairman while the other
  // is kicked.
  game.waitUntil([] { return guild().getSelfGuildBase()->getApplyMembers().size() >= 2; }, 2,
                 "the applicants");
  game.tap("btn_edit");
  game.waitFor("GuildMenusView", 1);
  game.tap("btn_applications");
  game.waitFor("GuildProposersView", 1);
  game.advance(0.5);
  game.tap("btn_permit");
  // The first answer needs time to come back and take its row away, so that the second tap lands
  // on the other applicant.
  game.advance(0.8);
  game.tap("btn_permit");
  game.waitUntil([] { return guild().getSelfGuildBase()->getMembers().size() == 3; }, 2,
                 "both applicants in");
  game.advance(0.5);
  EXPECT_EQ(game.find<GuildProposersView>()->shownCount(), 0) << "the list shrinks with each answer";
  game.tap("closeBtn");
  game.advance(0.3);
  game.tap("btn_menu_close");
  game.advance(0.5);
  ASSERT_FALSE(game.find<GuildMenusView>());

  // The chairman first, then the others by their points and ids.
  const auto members = guild().getSelfGuildBase()->getMembers();
  ASSERT_EQ(members.front()->getPlayerId(), playerId());
  // The member is kept through its pointer, and the wait for the appointment reads the new job
  // through it, which works as long as the model updates this same object.
  const auto second = members[1];
  const auto third = members[2];
  // A row is tapped by its whole text, level and name together, for instance LV.1 and a name after
  // a blank.
  game.tapText("LV." + std::to_string(second->getLevel()) + " " + second->getName());
  game.waitFor("GuildMenusView", 1);
  game.advance(0.5);
  EXPECT_EQ(game.find<GuildMenusView>()->entries().size(), 4u);
  picture("guild-member-menu");
  game.tap("btn_member_info");
  game.waitFor("FriendInfoPopup", 2);
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(second->getName()));
  picture("guild-member-info");
  // The card lies over the menu. Emptying the container that holds it takes it away without a
  // close button, and the menu beneath is then free for the next tap.
  runningScene().getDisplayContainer().removeAllChildren();
  game.advance(0.3);
  game.tap("btn_appoint");
  confirm();
  EXPECT_FALSE(game.find<GuildMenusView>()) << "the menu closes once the change is sent";
  game.waitUntil([&] { return second->getJob() == GuildConfig::MemberType::ViceChairman; }, 2,
                 "the appointment");
  game.advance(0.5);
  picture("guild-appointed");

  game.tapText("LV." + std::to_string(third->getLevel()) + " " + third->getName());
  game.waitFor("GuildMenusView", 1);
  game.tap("btn_kick");
  confirm();
  // Founder and two applicants made three, so two remain after the kick.
  game.waitUntil([] { return guild().getSelfGuildBase()->getMembers().size() == 2; }, 2, "the kick");
  EXPECT_EQ(serverGuildOf(playerId())->member_size(), 2);
  game.advance(0.5);
  picture("guild-kicked");

  game.tap("btn_donate");
  game.waitFor("GuildDonateView", 1);
  game.tap("btn_choice3");
  // The second choice must replace the first, so that a single one is selected and the donation
  // below is of kind 1.
  game.tap("btn_choice1");
  EXPECT_EQ(game.find<GuildDonateView>()->selected(), 1);
  game.advance(0.5);
  picture("guild-donate");
  // The coins are read before the donation, as only the fall is checked and not a fixed price.
  const int64_t coin = player().getCoin();
  game.tap("btn_donate_ok");
  game.waitUntil([] { return !Guild::Instance().getSelfMember()->canDonate(); }, 2, "the donation");
  game.advance(0.5);
  EXPECT_FALSE(game.find<GuildDonateView>()) << "the model closes the popup";
  EXPECT_LT(player().getCoin(), coin);
  EXPECT_GT(guild().getSelfGuildBase()->getExp(), 0);
  picture("guild-donated");
  game.advance(2);
  // The popup still opens after the day's donation; the refusal comes with the ok, and the popup
  // then has to be closed by hand.
  game.tap("btn_donate");
  game.waitFor("GuildDonateView", 1);
  game.tap("btn_donate_ok");
  EXPECT_TRUE(game.showsText(_tr("NEED_JOIN_TIME"))) << "one donation a day";
  game.advance(1);
  game.tap("btn_donate_close");
  game.advance(0.5);

  // The guild store lies over the hall, and leaves the bars hidden when it closes.
  game.tap("btn_shop");
  game.waitFor("PopShopListView", 2);
  game.advance(1);
  picture("guild-store");
  game.tap("bn_close");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("PopShopListView"));
  EXPECT_TRUE(game.find<GuildView>());

  // A chairman with members cannot leave: the refusal leaves the menu open.
  game.tapText("LV." + std::to_string(player().getLevel()) + " " + player().getName());
  game.waitFor("GuildMenusView", 1);
  game.tap("btn_exit_guild");
  confirm();
  EXPECT_TRUE(game.showsText(_tr("GUILD_CHAIRMAN_CANNOT_QUIT")));
  EXPECT_TRUE(game.find<GuildMenusView>());
  game.advance(2);
  game.tap("btn_menu_close");
  game.advance(0.5);

  game.tapText("LV." + std::to_string(second->getLevel()) + " " + second->getName());
  game.waitFor("GuildMenusView", 1);
  game.tap("btn_hand_over");
  confirm();
  // The hand-over is seen from the player's side: the own member record stops counting as a
  // manager, and the edit button goes with it.
  game.waitUntil([] { return !Guild::getIsManagerByMember(guild().getSelfMember().get()); }, 2,
                 "the hand-over");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("btn_edit"));
  picture("guild-handed-over");

  game.tapText("LV." + std::to_string(player().getLevel()) + " " + player().getName());
  game.waitFor("GuildMenusView", 1);
  game.tap("btn_exit_guild");
  confirm();
  // Leaving works now because the player is no longer chairman; the same tap was refused before
  // the hand-over.
  game.waitUntil([] { return !guild().getSelfHaveGuild(); }, 2, "the quit");
  game.advance(1);
  EXPECT_FALSE(game.find<GuildMenusView>()) << "the model closes the menu";
  EXPECT_FALSE(hall().hasJoinedGuild());
  EXPECT_EQ(hall().shownTab(), 0) << "the tab index stays, with the tabs of a player without a guild";
  EXPECT_FALSE(game.showsText(_tr("leave_guild_success"))) << "an own quit is not announced";
  picture("guild-quit");
}

// A kick or a dissolution that the server pushes closes whatever acted on the guild, and nothing is sent.
TEST_F(GuildJourney, APushThatTakesTheGuildAwayClosesItsPopups) {
  arrive();
  openHall();
  found("赤壁");
  game.tap("btn_donate");
  game.waitFor("GuildDonateView", 1);
  const int64_t id = playerId();
  // Only the push is sent, and the server's own record of the guild is left as it was. What is
  // tested is the client's reaction to the message, with the donation popup open at that moment.
  game.server.editWorld([id](standin::Game& world) {
    Trelvonic::Protocol::GuildSyncS2C push;
    auto& removal = *push.mutable_sync()->add_member();
    removal.set_sync(Trelvonic::Protocol::GuildSync::_REMOVE_);
    removal.mutable_player()->set_player(id);
    world.players().at(id).send(push);
  });
  game.waitUntil([] { return !guild().getSelfHaveGuild(); }, 2, "the removal");
  game.advance(1);
  // Nobody taps the popup away, so its absence shows that the removal closed it.
  EXPECT_FALSE(game.find<GuildDonateView>());
  EXPECT_FALSE(hall().hasJoinedGuild());
  EXPECT_TRUE(game.showsText(_tr("guild_has_been_deleted"))) << "the chairman's guild is gone";
}

// A profile that cannot be found opens no card, rather than one of empty blocks.
TEST_F(GuildJourney, AMemberWhoseProfileIsMissingOpensNoCard) {
  arrive();
  openHall();
  found("赤壁");
  constexpr int64_t kMissing = 987654321;
  const int64_t id = playerId();
  game.server.editWorld([id](standin::Game& world) {
    for (auto& each : *world.shared<record::Guilds>().mutable_guild()) {
      // The founder is the first member, so comparing member 0 with the player's id picks out the
      // guild just founded and leaves the others alone.
      if (each.member(0).player().player() != id) continue;
      auto& ghost = *each.add_member();
      ghost.set_sync(Trelvonic::Protocol::GuildSync::_ADD_);
      ghost.mutable_player()->set_player(kMissing);
      ghost.mutable_player()->set_job(Job::ORDINARY);
      // The entry carries its own name and level, which is enough for the hall to draw a row,
      // while no player is created under this id for a card to be filled from.
      ghost.mutable_data()->set_id(kMissing);
      ghost.mutable_data()->set_name("失踪者");
      ghost.mutable_data()->set_level(1);
    }
  });
  game.tap("btn_edit");
  // The edit above sends no push, so the test opens the menu and waits until the client's guild
  // contains the new member before it looks for the row.
  game.waitUntil([] { return guild().getSelfGuildBase()->getMemberById(kMissing) != nullptr; }, 2,
                 "the ghost");
  game.advance(0.5);
  game.tap("btn_menu_close");
  game.advance(0.5);
  game.tapText("LV.1 失踪者");
  game.waitFor("GuildMenusView", 1);
  game.tap("btn_member_info");
  // There is nothing to wait for when a card must not appear, so a full second passes before the
  // check. The menu has to stay open, as the failed lookup ends nothing else.
  game.advance(1);
  EXPECT_FALSE(game.find<FriendInfoPopup>());
  EXPECT_TRUE(game.find<GuildMenusView>());
}

}  // namespace
}  // namespace client
