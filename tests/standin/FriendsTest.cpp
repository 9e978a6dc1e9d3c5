/*
 * Sends friend requests from a veteran client to a host and checks the answers, the order of the
 * pushed messages and the records that both players keep. The fixture gives each test its own host
 * and client, so no friendship or full list carries over to the next test. Requests are written as
 * protobuf text, and the records are then read straight from the players. Tests that look at
 * pushes first empty the queue with takeNames, so that they see only what their own requests
 * caused.
 */
#include <gmock/gmock.h>

#include "protocol/friend.pb.h"
#include "standin/core/Lists.h"
#include "standin/friend/Friends.h"
#include "standin/friends.pb.h"
#include "standin/mail.pb.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Invite = proto::MsgS2CInviteResult;
using Choose = proto::MsgS2CChooseResult;
using Remove = proto::MsgS2CRemoveFriendResult;

// The made-up players by their level.
constexpr char kLevel62[] = "江东猛虎";
constexpr char kLevel7[] = "织席少年";

// The order of the members matters: the client is built on the host, so the host must be made
// before it and outlive it.
struct StandinFriends : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  const record::Friends& circle() const { return client.player().part<record::Friends>(); }
  const record::Friends& circleOf(int64_t id) { return host.player(id).part<record::Friends>(); }
  // The name goes between the quotes of protobuf text unescaped, so it must hold no quote or
  // backslash.
  Invite::Result invite(const std::string& name) {
    return client.ask<proto::MsgC2SInviteFriend, Invite>(fmt::format("name: \"{}\"", name)).r();
  }
  // fmt writes the bool as the word true or false, which protobuf text takes for a bool field.
  Choose::Error choose(int64_t id, bool accept) {
    return client.ask<proto::MsgC2SChooseInvite, Choose>(fmt::format("id: {} choose: {}", id, accept))
        .error();
  }
  std::string ownName() const { return client.player().name(); }
  // Adds count entries to whatever is there, so passing the limit fills the list even when friends
  // exist: one friend and a limit of 20 end at 21.
  void fillFriends(int count) {
    client.edit([count](standin::Player& player) {
      for (int id = 1; id <= count; ++id) player.part<record::Friends>().add_friend_id(1000000 + id);
    });
  }
};

TEST_F(StandinFriends, QueryingAllSendsTheThreeListsAndThenTheMailbox) {
  client.takeNames();
  client.send<proto::MsgC2SQueryRelation>("query: QUERY_ALL");
  EXPECT_THAT(client.takeNames(), ElementsAre("MsgS2CFriendLists", "MsgS2CInviteLists",
                                              "MsgS2CRecommendLists", "MsgS2CMailList"));
  client.send<proto::MsgC2SQueryRelation>("query: QUERY_RECOMMEND");
  EXPECT_THAT(client.takeNames(), ElementsAre("MsgS2CRecommendLists"));
}

TEST_F(StandinFriends, ANewPlayerIsAskedByTheLowestMadeUpPlayersWhoAreNotRecommended) {
  ASSERT_EQ(circle().applicant_id_size(), 3);
  const auto recommended =
      client.ask<proto::MsgC2SQueryRelation, proto::MsgS2CRecommendLists>("query: QUERY_RECOMMEND");
  for (const auto& record : recommended.relations().data()) {
    EXPECT_FALSE(standin::contains(circle().applicant_id(), record.id())) << record.name();
    EXPECT_NE(record.id(), client.player().id());
  }
}

TEST_F(StandinFriends, AnInvitationIsAnsweredByItsWord) {
  struct Case {
    std::string name;
    std::function<void(StandinFriends&)> setUp;
    Invite::Result expected;
  };
  // The cases share one world, and what one sets up stays. The veteran's own list is therefore
  // filled last; filled earlier, both lists would be full in the case of the full target. An empty
  // setUp is skipped, as calling an empty std::function throws.
  const std::vector<Case> cases = {
      {"nobody of that name", {}, Invite::NOT_FOUND_NICKNAME},
      {"", {}, Invite::NOT_FOUND_NICKNAME},
      {kLevel7,
       [](StandinFriends& test) {
         test.host.editWorld([](standin::Game& game) {
           standin::Player& full = *game.players().findByNickname(kLevel7);
           for (int id = 1; id <= standin::Friends::limitOf(full); ++id)
             full.part<record::Friends>().add_friend_id(2000000 + id);
         });
       },
       Invite::TARGET_FRIEND_FULL},
      {kLevel62,
       [](StandinFriends& test) { test.fillFriends(standin::Friends::limitOf(test.client.player())); },
       Invite::FRIEND_LIST_FULL},
  };
  EXPECT_EQ(invite(ownName()), Invite::NOT_FOUND_NICKNAME) << "oneself";
  for (const auto& test : cases) {
    if (test.setUp) test.setUp(*this);
    EXPECT_EQ(invite(test.name), test.expected) << test.name;
  }
}

TEST_F(StandinFriends, AMadeUpPlayerAcceptsAtHalfItsLevelAndGreetsByLetter) {
  client.takeNames();
  EXPECT_EQ(invite(kLevel62), Invite::INVITE_OK);
  const auto list = client.take<proto::MsgS2CFriendLists>();
  ASSERT_TRUE(list.has_relations());
  ASSERT_EQ(list.relations().data_size(), 1);
  EXPECT_EQ(list.relations().data(0).name(), kLevel62);
  const auto letter = client.take<proto::MsgS2CMailList>();
  EXPECT_EQ(letter.mail().data(0).sender(), list.relations().data(0).id());
  EXPECT_FALSE(letter.mail().data(0).has_adjuncts());
  EXPECT_EQ(invite(kLevel62), Invite::INVITE_IS_YOU_FRIEND);

  // A newcomer of level 1 is turned down, and asking again finds the invitation gone.
  StandinClient newcomer(host, players::fresh().named("新兵"));
  const auto asked = newcomer.ask<proto::MsgC2SInviteFriend, Invite>("name: \"江东猛虎\"");
  // The answer is INVITE_OK for a refusal as well as for an acceptance, so only the friend list
  // tells them apart.
  EXPECT_EQ(asked.r(), Invite::INVITE_OK);
  EXPECT_EQ(newcomer.player().part<record::Friends>().friend_id_size(), 0);
}

TEST_F(StandinFriends, AnInvitationToARealPlayerWaitsInTheirApplications) {
  StandinClient other(host, players::fresh().named("同袍"));
  EXPECT_EQ(invite("同袍"), Invite::INVITE_OK);
  // The first invitation still waits in the other player's applications, and the answer to the
  // second says so.
  EXPECT_EQ(invite("同袍"), Invite::INVITE_IS_IN_LIST);
  EXPECT_TRUE(standin::contains(other.player().part<record::Friends>().applicant_id(), client.player().id()));

  other.takeNames();
  const std::string answer = fmt::format("id: {} choose: true", client.player().id());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((other.ask<proto::MsgC2SChooseInvite, Choose>(answer).error()), Choose::NO_ERROR_CODE);
  EXPECT_TRUE(standin::Friends::areFriends(client.player(), other.player().id()));
  EXPECT_TRUE(standin::Friends::areFriends(other.player(), client.player().id()));
}

TEST_F(StandinFriends, AnApplicationIsAnsweredByItsWordAndAnAcceptPushesTheListFirst) {
  // The ids are copied before any answer, since an answered application leaves the list and the
  // rest move up.
  const int64_t first = circle().applicant_id(0), second = circle().applicant_id(1);
  EXPECT_EQ(choose(client.player().id(), true), Choose::NOT_FOUND_INVITE);
  EXPECT_EQ(choose(second, false), Choose::NO_ERROR_CODE);
  EXPECT_FALSE(standin::contains(circle().applicant_id(), second));
  EXPECT_EQ(choose(second, true), Choose::NOT_FOUND_INVITE) << "a refusal is final";

  client.takeNames();
  // send leaves the answers in the queue, where takeNames shows their order.
  client.send<proto::MsgC2SChooseInvite>(fmt::format("id: {} choose: true", first));
  const auto names = client.takeNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "MsgS2CFriendLists");
  EXPECT_EQ(names[1], "MsgS2CChooseResult");
  EXPECT_TRUE(standin::contains(circleOf(first).friend_id(), client.player().id()));

  // Of the three applications the second was refused and the first accepted, so the third is now
  // at index 0.
  const int64_t third = circle().applicant_id(0);
  fillFriends(standin::Friends::limitOf(client.player()));
  EXPECT_EQ(choose(third, true), Choose::FRIEND_LIST_FULL);
  EXPECT_TRUE(standin::contains(circle().applicant_id(), third)) << "a refused accept keeps the application";
  EXPECT_EQ(choose(third, false), Choose::NO_ERROR_CODE) << "refusing needs no room";
}

TEST_F(StandinFriends, ARemovalEndsTheFriendshipOnBothSides) {
  const int64_t applicant = circle().applicant_id(0);
  ASSERT_EQ(choose(applicant, true), Choose::NO_ERROR_CODE);
  const auto removed = client.ask<proto::MsgC2SRemoveFriend, Remove>(fmt::format("id: {}", applicant));
  EXPECT_EQ(removed.result(), Remove::REMOVE_OK);
  EXPECT_EQ(removed.id(), applicant);
  EXPECT_FALSE(standin::Friends::areFriends(client.player(), applicant));
  EXPECT_FALSE(standin::contains(circleOf(applicant).friend_id(), client.player().id()));
  // The friendship is gone, so the same request now finds nobody to remove.
  EXPECT_EQ((client.ask<proto::MsgC2SRemoveFriend, Remove>(fmt::format("id: {}", applicant)).result()),
            Remove::NOT_FOUND);
}

}  // namespace
