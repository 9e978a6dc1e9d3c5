#include <algorithm>
#include <ranges>

#include "client/model/chat/Chat.h"
#include "client/view/chat/ChatMessageView.h"
#include "client/view/chat/ChatView.h"
#include "client/view/component/controls/RichText.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"
#include "journeys/social/GuildStagesJourney.h"
#include "protocol/chat.pb.h"
#include "support/driver/Sight.h"

namespace client {
namespace {

using Job = Trelvonic::Protocol::GuildMemberRecord;

class ChatJourney : public SocialJourney {
protected:
  void openChat() {
    game.tap("menu_chat");
    game.waitFor("ChatView", 2);
    game.advance(0.5);
  }
  void say(const std::string& text) {
    game.fill("editInput", text);
    game.tap("btnSend");
  }
  static const Chat::Lines& lines(ChatChannel channel) {
    return Chat::Instance().getMessagesByChannel(channel);
  }
  // Whether a row on screen draws exactly this text.
  static bool showsLine(const std::string& text) {
    return !support::sight::shownNodes([&text](const engine::Node& node) {
              const auto* drawn = dynamic_cast<const RichText*>(&node);
              return drawn && drawn->drawnText() == text;
            }).empty();
  }
  engine::TableView& table() const { return game.node<engine::TableView>("chatTable"); }
  std::string box() const { return game.node<engine::EditBox>("editInput").text(); }
  // What the player has been heard to say on a channel, oldest first.
  std::vector<std::string> ownLines(ChatChannel channel = Chat::ChannelWorld) const {
    std::vector<std::string> said;
    for (const ChatMessage& line : lines(channel)) {
      if (line.getPlayer().getId() == player().getId()) said.push_back(line.getContent());
    }
    return said;
  }
};

// The player's own lines come back from the server and show at the bottom; what they typed stays as typed.
TEST_F(ChatJourney, LinesOnBothChannelsComeBackToTheSpeaker) {
  arrive(inGuild(Job::ORDINARY));
  game.waitUntil([] { return Guild::Instance().getSelfHaveGuild(); }, 5, "the guild");
  openChat();
  EXPECT_TRUE(game.shows("spriteEmpty")) << "nobody has spoken yet";
  picture("chat-empty");

  const std::string braces = "{红字,0xff0000}今晚<b>攻城</b>";
  say(braces);
  game.waitUntil([] { return !lines(Chat::ChannelWorld).empty(); }, 2, "the echo");
  game.advance(0.5);
  EXPECT_EQ(lines(Chat::ChannelWorld).back().getPlayer().getName(), player().getName());
  EXPECT_TRUE(showsLine(braces)) << "drawn literally";
  EXPECT_FALSE(game.shows("spriteEmpty"));
  EXPECT_EQ(game.node<engine::EditBox>("editInput").text(), "");
  // A line of several rows makes its bubble, and its own row, taller; the others keep their height.
  std::string tall;
  for (int i = 0; i < 45; ++i) tall += "战";
  say(tall);
  game.waitUntil([] { return lines(Chat::ChannelWorld).size() == 2; }, 2, "the tall line");
  game.advance(0.5);
  ASSERT_NE(table().cellAt(0), nullptr);
  EXPECT_GT(table().cellAt(0)->size().height, ChatMessageView::kSize.height);
  EXPECT_EQ(table().cellAt(1)->size().height, ChatMessageView::kSize.height);
  say(std::string(99, 'a') + "A");
  EXPECT_TRUE(game.showsText(_tr("input_too_long")));
  EXPECT_EQ(game.node<engine::EditBox>("editInput").text(), std::string(99, 'a') + "A") << "the text stays";
  picture("chat-world");

  game.tap("btnGuild");
  say("副本开了，一起上！");
  game.waitUntil([] { return !lines(Chat::ChannelGuild).empty(); }, 2, "the guild's echo");
  game.advance(0.5);
  EXPECT_TRUE(showsLine("副本开了，一起上！"));
  picture("chat-guild");

  // A line to the world leaves the guild's list as it was; the guild's made-up member answers in it.
  const int shown = table().cellCount();
  const size_t world = lines(Chat::ChannelWorld).size();
  game.server.editWorld([](standin::Game& everyone) {
    Trelvonic::Protocol::ChatS2C line;
    *line.mutable_sayer() = everyone.players().findByNickname("卧龙听雨")->relationRecord();
    line.set_content("谁来切磋？");
    line.set_channel(Trelvonic::Protocol::TO_WORLD);
    everyone.broadcast(line);
  });
  game.waitUntil([world] { return lines(Chat::ChannelWorld).size() > world; }, 2, "the world's line");
  EXPECT_EQ(table().cellCount(), shown);
  const auto answered = [this] {
    return std::ranges::any_of(lines(Chat::ChannelGuild), [this](const ChatMessage& line) {
      return line.getPlayer().getId() != player().getId();
    });
  };
  game.waitUntil(answered, 20, "the made-up member's answer");
  game.advance(0.5);
  EXPECT_EQ(table().cellCount(), std::ssize(lines(Chat::ChannelGuild)));
  EXPECT_GT(table().cellCount(), shown);
  picture("chat-guild-others");
  game.tap("btnWorld");
  game.advance(0.5);
  EXPECT_EQ(table().cellCount(), std::ssize(lines(Chat::ChannelWorld)));
  EXPECT_TRUE(showsLine("谁来切磋？"));
  picture("chat-world-others");

  EXPECT_TRUE(Chat::Instance().getHasNewMessage());
  game.tap("closeButton");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("ChatView"));
  EXPECT_FALSE(Chat::Instance().getHasNewMessage()) << "read while it was open";
}

// Seven lines pasted one after another within a second or two: the first five reach the world, and what the
// server's pace holds back of the rest comes back to the box with a word, to be sent again at a person's
// pace. No line is lost.
TEST_F(ChatJourney, LinesSaidTooFastComeBackToTheBox) {
  arrive();
  openChat();
  const std::vector<std::string> pasted = {"今晚攻城", "东门集合", "带上粮草", "听我号令",
                                           "一鼓作气", "再来一句", "最后一句"};
  for (const std::string& line : pasted) say(line);
  const std::vector<std::string> five(pasted.begin(), pasted.begin() + 5);
  game.waitUntil([&] { return std::ranges::equal(ownLines() | std::views::take(5), five); }, 2, "five lines");

  game.waitUntil([this] { return game.showsText(_tr("chat_held_back")); }, Chat::kEchoWait + 1, "the word");
  EXPECT_THAT(pasted, testing::Contains(box()));
  EXPECT_THAT(ownLines(), testing::Not(testing::Contains(box())));
  picture("chat-held-back");

  for (int again = 0; again < 2 && !box().empty(); ++again) {
    game.advance(2);
    const size_t heard = ownLines().size();
    game.tap("btnSend");
    game.waitUntil([&] { return ownLines().size() == heard + 1; }, 2, "the line sent again");
  }
  EXPECT_EQ(box(), "");
  auto heard = ownLines();
  std::ranges::sort(heard);
  auto said = pasted;
  std::ranges::sort(said);
  EXPECT_EQ(heard, said) << "every line heard once";
}

// Lines pasted to the guild, and the chat closed before the last came back: the chat, which opens on the
// world, turns to the guild with that line in the box, and sends it to the guild alone.
TEST_F(ChatJourney, ALineHeldBackWhileTheChatIsClosedGoesBackToItsChannel) {
  arrive(inGuild(Job::ORDINARY));
  game.waitUntil([] { return Guild::Instance().getSelfHaveGuild(); }, 5, "the guild");
  openChat();
  game.tap("btnGuild");
  const std::vector<std::string> pasted = {"一队守城", "二队出城", "三队接应",
                                           "四队押粮", "五队断后", "六队待命"};
  for (const std::string& line : pasted) say(line);
  game.tap("closeButton");
  game.waitUntil([this] { return game.showsText(_tr("chat_held_back")); }, Chat::kEchoWait + 1, "the word");
  game.waitUntil([this] { return !game.shows("ChatView"); }, 1, "the chat to close");
  picture("chat-held-back-closed");

  openChat();
  EXPECT_EQ(game.find<ChatView>()->getChannel(), Chat::ChannelGuild);
  EXPECT_EQ(box(), pasted.back());
  picture("chat-held-back-guild");
  game.advance(2);
  game.tap("btnSend");
  game.waitUntil([&] { return ownLines(Chat::ChannelGuild) == pasted; }, 2,
                 "the line on the guild's channel");
  EXPECT_THAT(ownLines(), testing::IsEmpty());
  EXPECT_EQ(box(), "");
}

TEST_F(ChatJourney, TheGuildChannelNeedsAGuild) {
  arrive();
  openChat();
  game.tap("btnGuild");
  EXPECT_TRUE(game.showsText(_tr("not_join_guild")));
  EXPECT_EQ(game.find<ChatView>()->getChannel(), Chat::ChannelWorld);
}

// A ladder report shared into the world is replayed from its chat line, and the replay ends at home with
// the chat open.
TEST_F(ChatJourney, ASharedReportIsReviewedFromChat) {
  arrive();
  support::tapBuilding(game, "sprite_jingjichang0");
  game.waitFor("PvpRankMatchView");
  game.waitUntil([this] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  game.tap("btnChallenge3");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("PvpRankMatchView");
  game.tap("reportsHandler");
  game.waitFor("PvpRankMatchReportView");
  game.advance(1);
  game.tap("btnShare", 0);
  game.waitUntil([] { return !lines(Chat::ChannelWorld).empty(); }, 3, "the shared report");
  game.tap("closeHandler");
  game.advance(0.3);
  game.tap("closeHandler");
  game.waitFor("HomeView", 3);
  game.advance(1);

  openChat();
  ASSERT_TRUE(lines(Chat::ChannelWorld).back().getShareInfo());
  picture("chat-shared-report");
  game.tap("btnReview");
  game.watchReview();
  game.waitFor("HomeView", 3);
  game.waitFor("ChatView", 2);
  game.advance(1);
  picture("chat-after-review");
  EXPECT_EQ(game.find<ChatView>()->getChannel(), Chat::ChannelWorld);
}

}  // namespace
}  // namespace client
