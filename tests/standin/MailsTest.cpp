#include <gmock/gmock.h>

#include "protocol/guild.pb.h"
#include "protocol/mail.pb.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"
#include "standin/guilds.pb.h"
#include "standin/mail.pb.h"
#include "standin/mail/Mails.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using standin::Reward;
using Fetch = proto::MailGetAdjunctResultS2C;
using Kind = Reward::Kind;

constexpr int kGuanYu = 12050201;

struct StandinMails : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  const proto::MailRecords& box() const { return client.player().part<record::MailBox>().mails(); }
  // Delivers as the game does, without a request, and returns the id of the last letter, which is
  // the one just added.
  int64_t post(const standin::Rewards& rewards) {
    client.edit([&](standin::Player& player) {
      player.game().feature<standin::Mails>().deliver(player, "军令", "速来", rewards);
    });
    return box().data().rbegin()->id();
  }
  Fetch fetch(int64_t id) { return client.ask<proto::MailGetAdjunctC2S, Fetch>(fmt::format("mail: {}", id)); }
  // Makes the friendship only on this player's side, by writing the record. The first applicant
  // becomes the friend, so the later ones remain strangers.
  int64_t befriendFirstApplicant() {
    int64_t other = 0;
    client.edit([&](standin::Player& player) {
      auto& circle = player.part<record::Friends>();
      other = circle.applicant_id(0);
      circle.add_friend_id(other);
    });
    return other;
  }
};

TEST_F(StandinMails, AFetchIsAnsweredByItsWordAndTakesNothingWhenABagIsFull) {
  const int64_t welcome = box().data(0).id();
  const int64_t empty = post({});
  const int64_t card = post({{Kind::Card, kGuanYu, 1}});
  client.edit([](standin::Player& player) {
    // The limit is set to the number of cards held, so not even one more fits.
    player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size());
  });
  struct Case {
    int64_t mail;
    Fetch::Error expected;
  };
  for (const auto& [mail, expected] :
       {Case{999, Fetch::NOT_FOUND_MAIL}, Case{empty, Fetch::NOT_FOUND_ADJUNCT},
        Case{card, Fetch::CARD_BAG_FULL}}) {
    EXPECT_EQ(fetch(mail).error(), expected) << mail;
  }
  // Index 2 is the card's letter, after the welcome letter and the empty one. A refused fetch must
  // leave the attachment in place, or the card would be lost.
  EXPECT_TRUE(box().data(2).has_adjuncts()) << "the card waits in its letter";

  const int64_t coins = client.player().common().coin();
  const auto taken = fetch(welcome);
  ASSERT_EQ(taken.error(), Fetch::NO_ERROR_CODE);
  // The reply itself carries the new coins. The full card bag does not stand in the way of a
  // letter that brings no card.
  EXPECT_GT(taken.client().common().coin(), coins);
  EXPECT_FALSE(box().data(0).has_adjuncts());
  EXPECT_EQ(box().data(0).flag(), 1);
  EXPECT_EQ(fetch(welcome).error(), Fetch::NOT_FOUND_ADJUNCT) << "never twice";
}

TEST_F(StandinMails, ReadingAndDeletingNeedNoAnswer) {
  const int64_t id = box().data(0).id();
  // Empties the queue, so that the check at the end sees only what the two requests below bring.
  client.takeNames();
  client.send<proto::MailUpdateC2S>(fmt::format("flag: 1 id: {}", id));
  EXPECT_EQ(box().data(0).flag(), 1);
  client.send<proto::MsgC2SMailRemove>(fmt::format("id: {}", id));
  EXPECT_EQ(box().data_size(), 0);
  EXPECT_TRUE(client.takeNames().empty());
}

TEST_F(StandinMails, ALetterGoesOnlyToAFriendWithoutAttachmentsAndAMadeUpFriendAnswers) {
  const int64_t stranger = client.player().part<record::Friends>().applicant_id(1);
  const int64_t other = befriendFirstApplicant();
  // The letter claims to carry money, which a player may not send; the copy that arrives must have
  // no attachment. The doubled braces are how fmt writes a single one.
  const auto letterTo = [&](int64_t receiver, const char* title = "问安") {
    return fmt::format(
        "mail {{ sender: {} reciver: {} title: \"{}\" content: \"近来可好\" adjuncts {{ adjuncts {{ type: "
        "ADJ_MONEY "
        "count: 9999 }} }} }}",
        client.player().id(), receiver, title);
  };
  client.send<proto::MsgC2SMailToFriend>(letterTo(stranger));
  EXPECT_EQ(host.player(stranger).part<record::MailBox>().mails().data_size(), 0);
  // A title that would show as another's arrives as it was typed.
  client.send<proto::MsgC2SMailToFriend>(letterTo(other, "\u202e安问"));
  ASSERT_EQ(host.player(other).part<record::MailBox>().mails().data_size(), 1);
  EXPECT_EQ(host.player(other).part<record::MailBox>().mails().data(0).title(), "安问");

  // Drops the answer to the previous letter, so that the list taken below belongs to this one.
  client.takeNames();
  client.send<proto::MsgC2SMailToFriend>(letterTo(other));
  const auto& received = host.player(other).part<record::MailBox>().mails();
  ASSERT_EQ(received.data_size(), 2);
  EXPECT_EQ(received.data(1).sender(), client.player().id());
  EXPECT_FALSE(received.data(1).has_adjuncts());
  const auto answer = client.take<proto::MsgS2CMailList>();
  EXPECT_EQ(answer.mail().data(0).sender(), other);
}

// A letter reaches its reader as it shows: broken into lines where it was, without what would reorder or hide
// what follows, and no longer than a letter may be.
TEST_F(StandinMails, ALetterArrivesWithoutWhatWouldReorderOrHideItsText) {
  const int64_t other = befriendFirstApplicant();
  // Each pair holds the text as typed and as received. The length of 13 is needed because a plain
  // literal would end at the zero byte: six bytes for two characters, the zero, and six more.
  const std::pair<std::string, std::string> bodies[] = {
      {"近来可好\n改日再叙", "近来可好\n改日再叙"},
      {"近来\r\n可好", "近来\n可好"},
      {std::string("近来\0可好", 13), "近来可好"},
      {"付款 \u202e0001\u202c 两", "付款 0001 两"},
      {"\u2067近来\u2069\u200f可好\u200b\u2060\ufeff", "近来可好"},
      {"近来\ue000可好\u0085\u2028", "近来可好"},
      {std::string(600, 'a'), std::string(500, 'a')},
      {std::string(499, 'a') + "\u200b\u200b!", std::string(499, 'a') + "!"},  // Hidden ones take no room.
  };
  for (const auto& [typed, received] : bodies) {
    // Eight letters follow, but only five pass at once; without these pauses the sixth would not
    // arrive and its check would read the letter before it.
    host.tick(10);  // As a person writes them.
    proto::MsgC2SMailToFriend letter;
    letter.mutable_mail()->set_sender(client.player().id());
    letter.mutable_mail()->set_reciver(other);
    letter.mutable_mail()->set_title("问安");
    letter.mutable_mail()->set_content(typed);
    // The text form escapes line breaks and control characters, so that they reach the server as
    // typed.
    client.send<proto::MsgC2SMailToFriend>(letter.ShortDebugString());
    const auto& box = host.player(other).part<record::MailBox>().mails();
    ASSERT_GT(box.data_size(), 0);
    EXPECT_EQ(box.data(box.data_size() - 1).content(), received) << testing::PrintToString(typed);
  }
}

// Letters sent as fast as the server takes them pass a few at once and one more every ten seconds; a box
// keeps a hundred letters of players beside all of the game's own, those that were read going first. Each
// request of the box's owner stores it whole: without these bounds, one writer made every letter slower than
// the last.
TEST_F(StandinMails, AFloodOfLettersIsBounded) {
  const int64_t other = befriendFirstApplicant();
  const int64_t writer = client.player().id();
  const auto lettersIn = [](const proto::MailRecords& box, int64_t from) {
    return std::ranges::count_if(box.data(), [from](const auto& mail) { return mail.sender() == from; });
  };
  // The return type is spelled out because a plain lambda would return a copy of the whole box on
  // each call.
  const auto theirs = [&]() -> const proto::MailRecords& {
    return host.player(other).part<record::MailBox>().mails();
  };
  const auto write = [&](int number) {
    proto::MsgC2SMailToFriend letter;
    letter.mutable_mail()->set_reciver(other);
    letter.mutable_mail()->set_title("问安");
    letter.mutable_mail()->set_content(fmt::format("第{}封", number));
    client.send<proto::MsgC2SMailToFriend>(letter.ShortDebugString());
  };
  const auto gameLetters = lettersIn(box(), 0);
  ASSERT_GT(gameLetters, 0) << "the welcome letter";
  for (int number = 0; number < 1000; ++number) write(number);
  // No time passes during the loop, so of the 1000 letters just the first five get through.
  EXPECT_EQ(lettersIn(theirs(), writer), 5);
  // Of the answers in the writer's box, the second is read and the first is not.
  const auto answers = [&] {
    std::vector<int64_t> ids;
    for (const auto& mail : box().data())
      if (mail.sender() == other) ids.push_back(mail.id());
    return ids;
  };
  // Each letter that arrives is answered by the friend, so the five that passed have left enough
  // answers here.
  const int64_t unread = answers().at(0), read = answers().at(1);
  client.send<proto::MailUpdateC2S>(fmt::format("flag: 1 id: {}", read));
  for (int number = 1000; number < 1200; ++number) {
    host.tick(10);
    write(number);
    // Five letters came before this loop and one passes in each round, so after number 1094 there
    // are 5 + 95 = 100, exactly the limit. Number 1095 is the first that must push one out.
    if (number == 1094) {
      EXPECT_EQ(answers().size(), 100);
      EXPECT_EQ(answers().at(1), read);
    }
    if (number == 1095) {
      EXPECT_EQ(answers().at(0), unread) << "the read one goes before an older unread one";
      EXPECT_NE(answers().at(1), read);
    }
  }
  EXPECT_EQ(lettersIn(theirs(), writer), standin::Mails::kMostLetters);
  // A full box still takes the newest letter and gives up an earlier one, so the last letter
  // written is there.
  EXPECT_EQ(theirs().data(theirs().data_size() - 1).content(), "第1199封");
  EXPECT_EQ(lettersIn(box(), other), standin::Mails::kMostLetters) << "the answers to them";
  EXPECT_EQ(lettersIn(box(), 0), gameLetters);
}

// A chairman's letter to the whole guild is bounded and cleaned as a letter to a friend is.
TEST_F(StandinMails, AGuildLetterIsBoundedAsAnyOther) {
  StandinClient member(host, players::veteran());
  host.editWorld([&](standin::Game& world) {
    auto& guild = *world.shared<record::Guilds>().add_guild();
    guild.mutable_base()->mutable_base()->set_guild_id(3);
    // The guild is written straight into the world's record, with the client as chairman, since
    // that is who may write to all members.
    for (const auto& [who, job] : {std::pair{&client, proto::GuildMemberRecord::CHAIRMAN},
                                   std::pair{&member, proto::GuildMemberRecord::ORDINARY}}) {
      auto& entry = *guild.add_member();
      entry.mutable_player()->set_player(who->player().id());
      entry.mutable_player()->set_job(job);
      *entry.mutable_data() = who->player().relationRecord();
    }
  });
  // Returns a copy of the member's box, so each result is a snapshot that later letters do not
  // change.
  const auto mailAll = [&](const std::string& title, const std::string& content) {
    host.tick(10);  // As a person writes them.
    proto::GuildMailC2S letter;
    letter.set_titile(title);
    letter.set_content(content);
    client.send<proto::GuildMailC2S>(letter.ShortDebugString());
    return member.player().part<record::MailBox>().mails();
  };
  const int welcome = member.player().part<record::MailBox>().mails().data_size();
  // Its writer was told that it went: a title that would turn around or hide loses what does, as the words
  // do.
  EXPECT_EQ(mailAll("\u202e\u200b", "速来").data_size(), welcome) << "a title of nothing to show";
  // A title loses its line breaks altogether, unlike the body of a letter, which keeps them.
  const std::pair<std::string, std::string> titles[] = {{"\u202e令军\u202c", "令军"},
                                                        {"问安❤\ufe0f", "问安❤"},
                                                        {"军令\n如山", "军令如山"},
                                                        {"急\ue000报", "急报"}};
  for (const auto& [typed, shown] : titles) {
    const auto box = mailAll(typed, "速来");
    ASSERT_GT(box.data_size(), welcome) << testing::PrintToString(typed);
    EXPECT_EQ(box.data(box.data_size() - 1).title(), shown);
  }
  const auto box = mailAll(std::string(50, 'T'), "今晚\u202e\u200b攻城\n" + std::string(600, 'a'));
  // Four titles and this letter make five; the one with nothing to show has not arrived.
  ASSERT_EQ(box.data_size(), welcome + 5);
  EXPECT_EQ(box.data(welcome + 4).title(), std::string(40, 'T'));
  // The limit counts characters and not bytes, and applies after cleaning: four Chinese
  // characters, the line break and 495 letters make 500.
  EXPECT_EQ(box.data(welcome + 4).content(), "今晚攻城\n" + std::string(495, 'a'));
}

TEST_F(StandinMails, ALetterLastsSevenDays) {
  // Stops one second short of the limit, so that the next skip shows the exact second at which the
  // letter goes.
  host.skip(standin::Mails::kLifeSeconds - 1);
  client.send<proto::MsgC2SQueryRelation>("query: QUERY_ALL");
  EXPECT_EQ(box().data_size(), 1);
  host.skip(1);
  client.send<proto::MsgC2SQueryRelation>("query: QUERY_ALL");
  EXPECT_EQ(box().data_size(), 0);
  EXPECT_EQ(fetch(1).error(), Fetch::NOT_FOUND_MAIL);
}

}  // namespace
