#include "journeys/social/SocialJourney.h"
#include "standin/core/Game.h"
#include "standin/mail.pb.h"
#include "standin/player/Player.h"

namespace client {
namespace {

// A server of before kept a letter as its writer sent it; the reader sees it as it reads, in its lines,
// without a character that turns it around, hides a part of it or draws as an empty box.
TEST_F(SocialJourney, MailThatHidesCharactersShowsAsItReads) {
  arrive(players::veteran().with([&](standin::Player& player) {
    auto& mail = *player.part<record::MailBox>().mutable_mails()->add_data();
    mail.set_id(901);
    mail.set_sender(-1);
    mail.set_title("\u202e告通\u202c会公\u200b");
    mail.set_content(std::string("今晚\u202e0001\u202c点\0攻城，\r\n\u200b\u2066各\u2069自\ue000备战！", 58));
    mail.set_time(player.game().clock().now());
  }));
  openMail();
  EXPECT_TRUE(game.showsText("告通会公"));
  openMailTitled("告通会公");
  EXPECT_TRUE(game.showsText("今晚0001点攻城，\n各自备战！"));
  picture("mail-hidden");
}

}  // namespace
}  // namespace client
