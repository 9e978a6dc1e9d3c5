#include "client/common/ColourText.h"
#include "client/model/chat/Chat.h"
#include "client/model/player/Avatar.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/report.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatModel : public support::ModelTest, public ChatListener {
protected:
  ChatModel() { logIn(); }

  static Chat& chat() { return Chat::Instance(); }
  static const Chat::Lines& world() { return chat().getMessagesByChannel(Chat::ChannelWorld); }
  void updateView(ChatChannel channel) override { told.push_back(channel); }
  void lineHeldBack() override { ++heldBack; }
  void lineCameBack(const std::string& text, ChatChannel channel) override {
    cameBack.push_back({text, channel});
  }
  void echo(const std::string& content, const char* channel = "TO_WORLD", int64_t sayer = kPlayerId) {
    receive<proto::ChatS2C>(
        fmt::format("sayer {{ id: {} }} content: '{}' channel: {}", sayer, content, channel));
  }
  static std::vector<std::string> takeAllHeldBack() {
    std::vector<std::string> lines;
    while (auto line = chat().takeHeldBack()) lines.push_back(line->text);
    return lines;
  }

  std::vector<ChatChannel> told;
  int heldBack = 0;
  std::vector<Chat::OwnLine> cameBack;
};

TEST_F(ChatModel, LinesAreFiledByChannelAndCountAsReadWhenThePopupCloses) {
  receive<proto::ChatS2C>("content: 'lost'");
  EXPECT_FALSE(chat().getHasNewMessage());

  chat().setChatView(this);
  for (const std::string channel : {"TO_WORLD", "TO_GUILD", "TO_PLAYER"})
    receive<proto::ChatS2C>("sayer { name: '云长' level: 9 } channel: " + channel);
  EXPECT_THAT(told, ElementsAre(Chat::ChannelWorld, Chat::ChannelGuild, Chat::ChannelPlayer));
  EXPECT_TRUE(chat().getHasNewMessage());

  const int& tips = countPosts(EventType::UPDATE_TIP);
  chat().onChatViewClosed();
  EXPECT_FALSE(chat().getHasNewMessage());
  EXPECT_EQ(tips, 1);

  gameData().forgetSession();
  deviceTime.advance(60);
  ASSERT_EQ(world().size(), 1);
  EXPECT_EQ(world()[0].getNameLine(), "LV.9 云长  1分钟前");
}

TEST_F(ChatModel, ATypedLineCannotColourItself) {
  receive<proto::ChatS2C>("content: '{战报,0xf8bf02}{gone}' channel: TO_WORLD");
  EXPECT_THAT(parseColourText(world().at(0).getContent()),
              ElementsAre(ColourSegment{"{战报,0xf8bf02}{gone}", kDefaultTextColour}));
}

// A server of before passes on whatever was typed; the row shows the line as it reads, on one line.
TEST_F(ChatModel, ALineShowsWithoutWhatWouldReorderOrHideIt) {
  proto::ChatS2C line;
  line.set_channel(proto::TO_WORLD);
  line.set_content(std::string("付 \u202e0001\u202c 两\n\u200b\0\ue000！", 29));
  receive<proto::ChatS2C>(line.ShortDebugString());
  EXPECT_EQ(world().at(0).getContent(), "付 0001 两！");
}

TEST_F(ChatModel, SharedBattlesGoToTheWorldWithNamesAsTyped) {
  const auto sharer = support::parse<proto::RelationRecord>("name: '云长' level: 9");
  auto report = support::parse<proto::SharedReport>("ft: PVP_NORMAL view: 77 attacker { name: 'a,0}' }");
  chat().onChatShareReport(report, sharer);
  report.set_source(report.SYSTEM);
  chat().onChatShareReport(report, sharer);

  ASSERT_EQ(world().size(), 2);
  EXPECT_EQ(parseColourText(world()[0].getContent()).at(0).text, "a,0}");
  EXPECT_EQ(world()[0].getShareInfo()->view, 77);
  EXPECT_EQ(world()[0].getPlayer().getName(), "云长");
  EXPECT_EQ(world()[1].getNameLine(), "LV.100 SYSTEM分享了" + _tr("PVP_NORMAL") + "   刚刚");
  EXPECT_EQ(world()[1].getHeadPicture(), avatarPicture(120502));
}

TEST_F(ChatModel, OnlyALineThatFitsIsSentAndItIsNotListedYet) {
  EXPECT_FALSE(chat().say("", Chat::ChannelWorld));
  EXPECT_FALSE(chat().say(std::string(99, 'a') + "A", Chat::ChannelWorld));
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("input_too_long")));
  EXPECT_TRUE(chat().say(std::string(100, 'a'), Chat::ChannelWorld));
  const auto sent = takeSent<proto::ChatC2S>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].channel(), proto::TO_WORLD);
  EXPECT_THAT(world(), IsEmpty());
}

// The server passes lines on in order: an own line that a later one overtook, or that has not come back in
// time, was held back, and is given back to the box with a word to the player.
TEST_F(ChatModel, AnOwnLineTheServerHeldBackIsGivenBack) {
  chat().setChatView(this);
  for (const char* line : {"一", "二", "三"}) chat().say(line, Chat::ChannelWorld);
  chat().say("会", Chat::ChannelGuild);
  echo("二", "TO_WORLD", kPlayerId + 1);
  EXPECT_EQ(heldBack, 0) << "another's line of the same text";
  echo("二");
  EXPECT_EQ(heldBack, 1);
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("chat_held_back")));
  echo("会", "TO_GUILD");
  advance(Chat::kEchoWait - 0.5);
  EXPECT_THAT(takeAllHeldBack(), ElementsAre("一"));
  advance(1);
  EXPECT_EQ(heldBack, 2);
  EXPECT_THAT(takeAllHeldBack(), ElementsAre("三")) << "never heard back";

  // A line that the server passed on with its text changed still counts as heard.
  chat().say("坏话", Chat::ChannelWorld);
  chat().say("好话", Chat::ChannelWorld);
  echo("**");
  echo("好话");
  advance(Chat::kEchoWait * 2);
  EXPECT_EQ(heldBack, 2);
  EXPECT_EQ(world().size(), 4);
}

// Lines pasted together and given back together are told of once, and the words do not pile up.
TEST_F(ChatModel, LinesGivenBackTogetherShareOneWord) {
  for (const char* line : {"甲", "乙", "丙"}) chat().say(line, Chat::ChannelWorld);
  advance(Chat::kEchoWait + 0.5);
  EXPECT_THAT(takeAllHeldBack(), ElementsAre("甲", "乙", "丙"));
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("chat_held_back")));
}

// A line given back keeps its channel. One that comes back only after it was given back is not to be sent
// again, whether it still waits or the box holds it; nor is it taken for a later line of the same channel,
// which is still awaited.
TEST_F(ChatModel, ALineGivenBackTooSoonIsNotSentTwice) {
  chat().setChatView(this);
  chat().say("会", Chat::ChannelGuild);
  advance(Chat::kEchoWait + 0.5);
  EXPECT_EQ(chat().takeHeldBack(), (Chat::OwnLine{"会", Chat::ChannelGuild}));

  chat().say("迟", Chat::ChannelWorld);
  advance(Chat::kEchoWait + 0.5);
  chat().say("新", Chat::ChannelWorld);
  echo("迟");
  EXPECT_THAT(takeAllHeldBack(), IsEmpty());
  advance(Chat::kEchoWait + 0.5);
  EXPECT_THAT(takeAllHeldBack(), ElementsAre("新"));

  chat().say("晚", Chat::ChannelGuild);
  advance(Chat::kEchoWait + 0.5);
  ASSERT_TRUE(chat().takeHeldBack());
  echo("晚", "TO_GUILD");
  EXPECT_THAT(cameBack, ElementsAre(Chat::OwnLine{"晚", Chat::ChannelGuild}));
}

// What the server leaves of a line with characters that nobody would see is heard as that line, not as an
// earlier one that it held back.
TEST_F(ChatModel, ALineHeardWithoutItsHiddenCharactersIsThatLine) {
  chat().say("甲", Chat::ChannelWorld);
  chat().say("乙\u200b丙", Chat::ChannelWorld);
  echo("乙丙");
  EXPECT_THAT(takeAllHeldBack(), ElementsAre("甲"));
  advance(Chat::kEchoWait * 2);
  EXPECT_THAT(takeAllHeldBack(), IsEmpty());
}

TEST_F(ChatModel, TheGuildChannelNeedsAGuild) {
  EXPECT_FALSE(Chat::checkChannel(Chat::ChannelGuild));
  receive<proto::GuildQueryResultS2C>("flag: true");
  EXPECT_TRUE(Chat::checkChannel(Chat::ChannelGuild));
  EXPECT_THAT(prompts.toasts, ElementsAre(_tr("not_join_guild")));
}

}  // namespace
}  // namespace client
