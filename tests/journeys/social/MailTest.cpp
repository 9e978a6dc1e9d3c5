/*
 * Plays the mail screen by taps on a running game, and compares what the client then holds and
 * shows with what the server keeps for the player. A preset given to arrive fills the server's
 * mailbox and friends before the mail screen opens, so the steps that follow start from known
 * letters. Fetching, deleting and sending are requests, hence the waits between a tap and the
 * check of its effect on the server. Later steps of a test build on earlier ones, such as a letter
 * sent to a friend so that an answer can be opened, and their order matters.
 */
#include "client/model/package/Package.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/component/tips/TipsInfo.h"
#include "journeys/social/SocialJourney.h"
#include "standin/mail/Mails.h"

namespace client {

// The dot is found by its type among the direct children of the mail button's node, as it has no
// name to ask for here. Nodes deeper down are not searched.
bool SocialJourney::homeShowsMailDot() const {
  for (const auto& child : game.node("node_mail").children()) {
    if (dynamic_cast<const TipPic*>(child.get())) return true;
  }
  return false;
}

namespace {

using standin::Reward;
using Kind = standin::Reward::Kind;

constexpr int kGuanYu = 12050201;
// Title of the letter that a player has without any post, gifts included. It counts in the totals
// below: with the four of withLetters the box holds five.
constexpr char kWelcome[] = "欢迎来到三国";

// Goes through the server's mail feature instead of writing the record by hand. Empty rewards give
// a letter that has nothing to fetch, which quick delete may remove.
void post(standin::Player& player, const std::string& title, const standin::Rewards& rewards,
          const std::string& content = "军令如山") {
  player.game().feature<standin::Mails>().deliver(player, title, content, rewards);
}

// The card bag holds no more, and letters wait with a card, coins, and nothing at all.
players::Preset withLetters() {
  return players::veteran().with([](standin::Player& player) {
    // The limit is the number of cards owned at this moment, so the bag is full whatever the
    // preset deals: with 40 cards the limit is 40, and the card of the first letter finds no room.
    player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size());
    post(player, "点将令", {{Kind::Card, kGuanYu, 1}});
    post(player, "犒赏三军", {Reward::coins(300)});
    post(player, "战报一", {});
    post(player, "战报二", {});
  });
}

TEST_F(SocialJourney, MailRedDotReadAndFetchFromThePopup) {
  arrive();
  EXPECT_TRUE(MailBox::Instance().getHasNewMailForSys()) << "the welcome letter";
  EXPECT_TRUE(homeShowsMailDot());
  openMail();
  EXPECT_EQ(mailScreen().getShownTab(), MailListView::SYSTEM);
  picture("mail-system");
  game.tap("btnHelp");
  game.advance(0.5);
  picture("mail-help");
  game.tapAt({320, 60});
  game.advance(0.5);

  // Taken before the fetch. The gift's size is not fixed here, so the test asks only that the
  // coins grow and that client and server agree on the sum.
  const int64_t coins = player().getCoin();
  openMailTitled(kWelcome);
  ASSERT_TRUE(mailPopup());
  picture("mail-reading");
  // Opening the letter also tells the server that it was read. The box holds this one letter, so
  // index 0 is the right one.
  game.waitUntil([&] { return serverMails().data(0).flag() > 0; }, 1, "the read mark");
  game.tap("bn_fetch");
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the attachments");
  game.advance(1.5);
  picture("mail-fetched");
  EXPECT_GT(player().getCoin(), coins);
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  // The popup stays open after the fetch, and its own letter must have lost the attachments too,
  // not only the server's copy.
  EXPECT_TRUE(mailPopup()->getMail()->getAttachment().empty());
  EXPECT_FALSE(serverMails().data(0).has_adjuncts());

  game.tap("bn_delete");
  game.advance(0.5);
  EXPECT_FALSE(mailPopup());
  EXPECT_TRUE(mailScreen().getShownList().empty());
  EXPECT_EQ(serverMails().data_size(), 0);

  game.tap("btnBack");
  game.waitFor("HomeView", 2);
  EXPECT_FALSE(homeShowsMailDot());
}

TEST_F(SocialJourney, MailWithACardWhileTheCardBagIsFullOffersTheBag) {
  arrive(withLetters());
  openMail();
  openMailTitled("点将令");
  game.tap("bn_fetch");
  game.waitForText(_tr("card bag is full,clean up?"), 1);
  picture("mail-bag-full");
  game.tap("leftMenuItem");
  game.waitFor("CardBagView", 2);
  game.advance(0.5);
  // The welcome letter and the four posted ones.
  EXPECT_EQ(serverMails().data_size(), 5) << "nothing was asked for";
  EXPECT_FALSE(game.shows("MailPopup")) << "the letter does not stay open over the card bag";
}

TEST_F(SocialJourney, MailQuickFetchKeepsWhatAFullBagRefusedAndQuickDeleteSparesIt) {
  arrive(withLetters());
  openMail();
  const int64_t coins = player().getCoin();
  // Quick fetch goes on past a refused letter: the coins arrive although the card cannot, and the
  // card's letter keeps its attachment and stays new.
  game.tap("bn_quickFetch");
  game.waitUntil([this] { return !mailScreen().isQuickRunning(); }, 3, "the quick fetch");
  game.advance(1);
  picture("mail-quick-fetch");
  EXPECT_GT(player().getCoin(), coins);
  // Held by reference, so that the same name shows the shortened list after the quick delete. The
  // iterator card points into that list and is used only before the deletion.
  const auto& system = *MailBox::Instance().getSystemMails();
  const auto card = std::ranges::find(system, std::string("点将令"), &Mail::getTitle);
  ASSERT_NE(card, system.end());
  EXPECT_FALSE((*card)->getAttachment().empty()) << "the card bag refused it";
  EXPECT_TRUE((*card)->getIsNew());

  game.tap("bn_quickDelete");
  game.waitUntil([this] { return !mailScreen().isQuickRunning(); }, 3, "the quick delete");
  game.advance(0.5);
  picture("mail-quick-delete");
  // Of five letters four go: the two reports that never held anything, and the welcome and coin
  // letters that the quick fetch emptied.
  ASSERT_EQ(system.size(), 1u);
  EXPECT_EQ(system.front()->getTitle(), "点将令");
  // The client's list shrinks before the server has necessarily handled the requests, so the
  // server gets a second to catch up.
  game.waitUntil([this] { return serverMails().data_size() == 1; }, 1, "the deletions");
}

TEST_F(SocialJourney, MailWriteToAFriendAndReplyToTheirLetter) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& circle = player.part<record::Friends>();
    // The first applicant becomes a friend. The id has to be read before the list is cleared, and
    // the preset must have at least one applicant.
    circle.add_friend_id(circle.applicant_id(0));
    circle.mutable_applicant_id()->Clear();
  }));
  openMail();
  game.tap("bn_write");
  game.waitFor("MailPopup", 1);
  // Sending with gaps shows the order of the refusals: no receiver, then a receiver who is no
  // friend, then no title. Each gap is filled only after its refusal was seen.
  game.tap("bn_send");
  EXPECT_TRUE(game.showsText(_tr("no receiver")));
  game.fill("edit_receiver", "不相识的人");
  game.tap("bn_send");
  EXPECT_TRUE(game.showsText(_tr("receiver should be friends")));
  game.advance(2);
  game.tap("bn_friends");
  game.advance(0.3);
  picture("mail-write-friends");
  game.tap("friendRow");
  // Choosing a row closes the list and fills in the receiver, so the next refusal is about the
  // title.
  ASSERT_FALSE(mailPopup()->isFriendsListOpen());
  game.tap("bn_send");
  EXPECT_TRUE(game.showsText(_tr("pls input title")));
  EXPECT_TRUE(MailPopup::isTitleTooLong(std::string(40, 'W')));
  game.fill("edit_title", "约战");
  // The line break is typed on purpose: the letter that reaches the friend has the two halves
  // joined, as checked below.
  game.fill("edit_content", "明日午时\n校场一叙");
  // The refusals' toasts fade first.
  game.advance(2);
  picture("mail-write");
  const auto& friendTo = *Friend::Instance().getCurrentFriend()->front();
  // A reference to the server's own player, so the letter shows up in it once the send is handled,
  // with no second look-up.
  const standin::Player& receiver = game.server.player(friendTo.getFriendId());
  game.tap("bn_send");
  game.waitForText(_tr("send success"), 1);
  game.advance(0.5);
  ASSERT_GT(receiver.part<record::MailBox>().mails().data_size(), 0);
  // The server appends, so the last letter in the friend's box is the one just sent.
  const auto& sent = *receiver.part<record::MailBox>().mails().data().rbegin();
  EXPECT_EQ(sent.content(), "明日午时校场一叙");
  EXPECT_FALSE(sent.has_adjuncts());

  // The made-up friend writes back. A private letter has no attachments, and is answered from the popup.
  openTab(2);
  ASSERT_EQ(mailScreen().getShownList().size(), 1u);
  picture("mail-personal");
  openMailTitled(mailScreen().getShownList().front()->getTitle());
  EXPECT_FALSE(game.shows("bn_fetch"));
  picture("mail-private-reading");
  game.tap("bn_reply");
  game.advance(0.3);
  EXPECT_EQ(game.textOf("edit_receiver"), friendTo.getName());
  picture("mail-reply");
  game.tap("bn_cancel");
  game.advance(0.3);
  EXPECT_FALSE(mailPopup());
}

TEST_F(SocialJourney, MailFromTheFriendCardBeginsALetterAndBackLeadsHome) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& circle = player.part<record::Friends>();
    circle.add_friend_id(circle.applicant_id(0));
    circle.mutable_applicant_id()->Clear();
  }));
  openFriends();
  // Copied as a string, since the friends' screen is left before the name is compared.
  const std::string name = shownTab().shownList().front()->getName();
  game.tap("bn_head");
  game.waitFor("FriendInfoPopup", 2);
  game.tap("menu81");
  game.waitFor("MailPopup", 2);
  game.advance(0.5);
  EXPECT_EQ(mailScreen().getShownTab(), MailListView::PERSONAL);
  EXPECT_EQ(game.textOf("edit_receiver"), name);
  picture("mail-from-card");
  game.tap("bn_cancel");
  game.advance(0.3);
  // The mail screen was entered from the friends' screen, yet back goes to the home view.
  game.tap("btnBack");
  game.waitFor("HomeView", 2);
}

TEST_F(SocialJourney, MailFromTheGuildShowsWhatTheChairmanTypedAsTyped) {
  const std::string typed = "<font><size>60</>大字</>";
  arrive(players::veteran().with([&](standin::Player& player) {
    auto& box = *player.part<record::MailBox>().mutable_mails();
    auto& mail = *box.add_data();
    mail.set_id(900);
    // The popup shows a letter with this sender as guild_message. The record is filled by hand
    // because post takes no sender.
    mail.set_sender(-1);
    mail.set_title("公会通告");
    mail.set_content(typed);
    mail.set_time(player.game().clock().now());
  }));
  openMail();
  openMailTitled("公会通告");
  EXPECT_TRUE(game.showsText(typed));
  EXPECT_TRUE(game.showsText(_tr("guild_message")));
  picture("mail-guild");
}

// Eighty deletions 0.2 s apart outlast the spinner's own time-out.
TEST_F(SocialJourney, MailQuickDeleteOfEightyLettersNeverTimesOutAndSparesPrivateMail) {
  arrive(players::veteran().with([](standin::Player& player) {
    for (int letter = 0; letter < 80; ++letter) post(player, "战报", {});
    auto& circle = player.part<record::Friends>();
    circle.add_friend_id(circle.applicant_id(0));
  }));
  openMail();
  openTab(2);
  game.tap("bn_write");
  game.waitFor("MailPopup", 1);
  game.tap("bn_friends");
  game.tap("friendRow");
  game.fill("edit_title", "问安");
  game.tap("bn_send");
  game.advance(1);
  // Without this letter the later check that private mail is spared would prove nothing.
  ASSERT_EQ(MailBox::Instance().getPrivateMails()->size(), 1u) << "the made-up friend's answer";
  openTab(1);

  game.tap("bn_quickDelete");
  // 80 deletions at 0.2 s make about 16 s, so the run is still going here, and the loading cover
  // must have stayed up without a time-out message.
  game.advance(16);
  EXPECT_TRUE(runningScene().isLoading()) << "the run still covers the screen";
  EXPECT_TRUE(mailScreen().isQuickRunning());
  EXPECT_FALSE(game.showsText(_tr("connect_timeout")));
  game.waitUntil([this] { return !mailScreen().isQuickRunning(); }, 30, "the quick delete");
  EXPECT_FALSE(game.showsText(_tr("connect_timeout")));
  EXPECT_EQ(MailBox::Instance().getPrivateMails()->size(), 1u);
  ASSERT_EQ(MailBox::Instance().getSystemMails()->size(), 1u) << "the welcome letter keeps its gifts";
  // One request for each empty letter and none for the other two in the client's lists, the
  // welcome letter and the private answer.
  EXPECT_EQ(game.server.countRequests<proto::MsgC2SMailRemove>(), 80);
}

TEST_F(SocialJourney, MailFetchedFromAPopupClosedBeforeTheAnswerLosesOnlyItsOwnAttachments) {
  arrive(players::veteran().with(
      [](standin::Player& player) { post(player, "犒赏三军", {Reward::coins(300)}); }));
  openMail();
  openMailTitled(kWelcome);
  // Must come before the tap, or the answer could arrive while the letter is still open.
  game.server.holdReplies();
  game.tap("bn_fetch");
  // The spinner gives up waiting, and the player closes the letter.
  game.advance(16);
  game.tapText(_tr("ok"));
  game.tap("closeButton");
  game.advance(0.3);
  EXPECT_FALSE(mailPopup());
  game.server.releaseReplies();
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the attachments");
  game.advance(1);

  const auto& system = *MailBox::Instance().getSystemMails();
  // The comparison works both ways: the welcome letter must be empty, and a letter of another
  // title must still have its attachments.
  for (const auto& mail : system)
    EXPECT_EQ(mail->getAttachment().empty(), mail->getTitle() == kWelcome) << mail->getTitle();
  EXPECT_EQ(game.server.countRequests<proto::MailGetAdjunctC2S>(), 1) << "nothing more is asked";
}

// A letter being read ends when a touch that it took ends beside its frame, wherever the touch began; one
// being written, or answered, ends only by its buttons.
TEST_F(SocialJourney, MailReadingEndsOnATouchEndingBesideItsFrameAndWritingOnlyByItsButtons) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& circle = player.part<record::Friends>();
    circle.add_friend_id(circle.applicant_id(0));
    circle.mutable_applicant_id()->Clear();
  }));
  openMail();
  constexpr engine::Vec2 kBeside{320, 40};
  // A point 12 units inside the frame's corner, away from the buttons. It is measured anew on each
  // call, so a popup has to be open when it is called.
  const auto blankOfFrame = [this] {
    const engine::Rect frame = game.node("board").worldBounds();
    return engine::Vec2{frame.x + 12, frame.y + 12};
  };

  openMailTitled(kWelcome);
  game.drag(blankOfFrame(), kBeside);
  game.advance(0.3);
  EXPECT_FALSE(mailPopup()) << "begun on the frame, ended beside it";
  // This popup stays open through the next two drags; the tap beside the frame finally ends it.
  openMailTitled(kWelcome);
  game.drag(game.node("bn_delete").worldBounds().center(), kBeside);
  game.advance(0.3);
  EXPECT_TRUE(mailPopup()) << "a button took the touch";
  game.drag(kBeside, blankOfFrame());
  game.advance(0.3);
  EXPECT_TRUE(mailPopup()) << "ended on the frame";
  game.tapAt(kBeside);
  game.advance(0.3);
  EXPECT_FALSE(mailPopup());

  game.tap("bn_write");
  game.waitFor("MailPopup", 1);
  game.tapAt(kBeside);
  game.drag(blankOfFrame(), kBeside);
  game.advance(0.3);
  EXPECT_TRUE(mailPopup()) << "a letter being written";
  // Sends the letter, so that the friend's answer is there to be opened and replied to.
  game.tap("bn_friends");
  game.tap("friendRow");
  game.fill("edit_title", "问安");
  game.tap("bn_send");
  game.advance(1);

  openTab(2);
  openMailTitled(mailScreen().getShownList().front()->getTitle());
  game.tap("bn_reply");
  game.advance(0.3);
  game.tapAt(kBeside);
  game.advance(0.3);
  EXPECT_TRUE(mailPopup()) << "a letter being answered";
}

// An attachment tells what it holds on a tap, above its cell; a touch that goes on to drag the row does not.
TEST_F(SocialJourney, MailAttachmentsShowWhatTheyHoldOnATap) {
  constexpr int kRevivePill = 22401013;
  arrive(players::veteran().with([](standin::Player& player) {
    post(player, "补给", {Reward::item(kRevivePill, 2), Reward::coins(300)});
  }));
  openMail();
  openMailTitled("补给");
  ASSERT_TRUE(mailPopup());
  const engine::Node& cell = game.node("attachment1");
  // The drag comes before the tap, since a tip left open by the tap would hide a drag that wrongly
  // opens one.
  game.drag(cell, {0, 40});
  game.advance(0.3);
  EXPECT_EQ(game.find<TipsInfo>(), nullptr) << "a drag is no tap";
  game.tap(cell);
  game.advance(0.3);
  ASSERT_NE(game.find<TipsInfo>(), nullptr);
  picture("mail-attachment-tip");
}

}  // namespace
}  // namespace client
