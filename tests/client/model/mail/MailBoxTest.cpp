/*
 * Tests the mail box: how arriving letters are sorted into the system and private lists, named,
 * cleaned and merged with known ones, how they are ordered and expire, and what follows when
 * attachments are fetched. Letters and fetch results go in as server messages, and the tests read
 * the shared MailBox, the player and the recorded prompts. A fetch takes effect with or without a
 * listener attached.
 */
#include "client/config/SoundFiles.h"
#include "client/model/mail/MailBox.h"
#include "protocol/friend.pb.h"
#include "protocol/mail.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fetched = proto::MailGetAdjunctResultS2C;

constexpr char kCoins[] = "adjuncts { adjuncts { type: ADJ_COIN count: 5 } }";

// The fixture is itself the listener, but it hears outcomes only in a test that passes it to
// setView.
class MailModel : public support::ModelTest, public MailListener {
protected:
  MailModel() { logIn(); }

  static MailBox& box() { return MailBox::Instance(); }
  static MailList& systemMails() { return *box().getSystemMails(); }
  void deliver(const std::string& mail) { receive<proto::MsgS2CMailList>("mail { data {" + mail + "} }"); }
  void updateForFetch(Fetched::Error outcome) override { outcomes.push_back(outcome); }

  std::vector<Fetched::Error> outcomes;
};

// Letter 1 arrives before the friend list, so it keeps an empty name and the default icon even
// after the friend is known; letter 2 finds the name. Senders 0 and -1 both go to the system list,
// under different names. Private letters do not raise the system flag, and forgetting the session
// clears both flags.
TEST_F(MailModel, SendersChooseTheBoxAndAreNamedOnArrival) {
  deliver("id: 1 sender: 7");
  receive<proto::MsgS2CFriendLists>("relations { data { id: 7 name: '云长' } }");
  deliver("id: 2 sender: 7");
  EXPECT_FALSE(box().getHasNewMailForSys());
  deliver("id: 3 sender: 0");
  deliver("id: 4 sender: -1");

  const auto senders = [](const MailList& mails) {
    std::vector<std::pair<std::string, int>> shown;
    for (const auto& mail : mails) shown.emplace_back(mail->getSenderName(), mail->getSenderIconId());
    return shown;
  };
  using testing::Pair;
  EXPECT_THAT(senders(*box().getPrivateMails()), ElementsAre(Pair("", 3011401), Pair("云长", 3012502)));
  EXPECT_THAT(senders(systemMails()),
              ElementsAre(Pair(_tr("sys msg"), 3011401), Pair(_tr("guild_message"), 3011401)));

  box().deleteMail(*systemMails()[0]);
  EXPECT_EQ(systemMails().at(0)->getId(), 4);
  EXPECT_TRUE(box().getHasNewMailForSys() && box().getHasNewMailForPriv());
  gameData().forgetSession();
  EXPECT_FALSE(box().getHasNewMailForSys() || box().getHasNewMailForPriv());
}

// A server of before passes on whatever a player wrote; the letter shows as it reads, in its lines.
TEST_F(MailModel, ALetterShowsWithoutWhatWouldReorderOrHideIt) {
  proto::MsgS2CMailList list;
  auto& mail = *list.mutable_mail()->add_data();
  mail.set_id(1);
  mail.set_title("\u202e安问\n");
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The 36 bytes include direction marks, a zero-width space and a carriage return, all of which
  // are dropped, while the line feed between the lines stays.
  mail.set_content(std::string("近来\u2067可好\u2069\r\n\u200b改日\0再叙", 36));
  receive<proto::MsgS2CMailList>(list.ShortDebugString());
  ASSERT_EQ(systemMails().size(), 1);
  EXPECT_EQ(systemMails()[0]->getTitle(), "安问");
  EXPECT_EQ(systemMails()[0]->getContent(), "近来可好\n改日再叙");
}

TEST_F(MailModel, AKnownMailChangesOnlyWhenItWasReadElsewhere) {
  deliver(std::string("id: 1 title: 'first' ") + kCoins);
  deliver("id: 1 title: 'second'");
  EXPECT_EQ(systemMails().at(0)->getTitle(), "first");
  // Only the change from unread to read is taken over, and the new title comes with it. The
  // attachment stays although this message brings none, and the next one, already read, changes
  // nothing.
  deliver("id: 1 title: 'read' flag: 1");
  deliver("id: 1 title: 'again' flag: 1 adjuncts {}");
  ASSERT_EQ(systemMails().size(), 1);
  EXPECT_EQ(systemMails()[0]->getTitle(), "read");
  EXPECT_EQ(systemMails()[0]->getAttachment().size(), 1);
  EXPECT_FALSE(box().getHasNewMailForSys());
}

// A resource comes without a configId, so its type number 28 also serves as its row, while an item
// keeps the configId sent. The entry without a type is left out.
TEST_F(MailModel, ResourcesNameTheirOwnRowAndUnknownAttachmentsAreDropped) {
  deliver(R"(id: 1 adjuncts { adjuncts { type: ADJ_LOYALTY count: 3 } adjuncts { count: 9 }
                              adjuncts { type: ADJ_ITEM configId: 21701001 count: 2 } })");
  EXPECT_THAT(systemMails().at(0)->getAttachment(),
              ElementsAre(Mail::Attachment{28, 28, 3}, Mail::Attachment{6, 21701001, 2}));
}

TEST_F(MailModel, AttachmentsComeFirstThenTheNewest) {
  deliver("id: 1 time: 30");
  deliver(std::string("id: 2 time: 10 ") + kCoins);
  deliver(std::string("id: 3 time: 20 ") + kCoins);
  // Letter 1 is the newest, at 30, but has no attachment and so comes after 3 and 2, which are
  // ordered by time, 20 before 10.
  MailBox::sortMails(systemMails());
  EXPECT_EQ(systemMails()[0]->getId(), 3);
  EXPECT_EQ(systemMails()[1]->getId(), 2);
}

TEST_F(MailModel, HoursLeftRoundUpAndStopAtZero) {
  deliver(fmt::format("id: 1 time: {}", kStartTime));
  for (const auto& [seconds, hours] : {std::pair(86400, 24), {3601, 2}, {0, 0}, {-7200, 0}}) {
    // A letter lasts 604800 seconds, or seven days. With 3601 seconds left, the hours round up to
    // 2; two hours past the end they stay at 0, while the seconds go on to -7200.
    deviceTime.set(kStartTime + 604800 - seconds);
    EXPECT_EQ(systemMails()[0]->getLeftHours().hours, hours);
    EXPECT_EQ(systemMails()[0]->getLeftHours().seconds, seconds);
  }
}

// No view is set here, yet the money arrives. Coins and money each float a gain, the second at its
// own height and 0.5 later, but the sound plays once for both.
TEST_F(MailModel, AFetchShowsItsGainsAndIsAppliedWithoutAScreen) {
  receive<Fetched>("error: NO_ERROR_CODE client { common {" + common("coin: 100001 money: 1002") + "} }");
  EXPECT_THAT(prompts.gainPlaces, ElementsAre(std::pair(-40.0f, 0.0), std::pair(-130.0f, 0.5)));
  EXPECT_THAT(prompts.sounds, ElementsAre(SFX_ITEM_ACQUIRED));
  EXPECT_EQ(player().getMoney(), 1002);
}

TEST_F(MailModel, ARefusedFetchIsWordedAndPassedToTheScreen) {
  box().setView(this);
  // All six refusals reach the listener, but UNKNOWN has no wording, so there are only five
  // toasts. Each one also carries a money figure of 1, which must not be applied: the player keeps
  // 1000.
  for (const std::string word :
       {"NOT_FOUND_MAIL", "NOT_FOUND_ADJUNCT", "ITEM_BAG_FULL", "CARD_BAG_FULL", "EQUIP_BAG_FULL", "UNKNOWN"})
    receive<Fetched>("error: " + word + " client { common {" + common("money: 1") + "} }");
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("no such mail"), _tr("no attach"), _tr("bag is full"),
                                          _tr("card bag is full"), _tr("equip bag is full")));
  ASSERT_EQ(outcomes.size(), 6);
  EXPECT_EQ(outcomes[0], Fetched::NOT_FOUND_MAIL);
  EXPECT_EQ(player().getMoney(), 1000);
  EXPECT_THAT(prompts.gains, IsEmpty());
}

}  // namespace
}  // namespace client
