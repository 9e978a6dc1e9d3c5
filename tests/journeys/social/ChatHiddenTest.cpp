#include "client/model/chat/Chat.h"
#include "client/view/component/controls/RichText.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/chat.pb.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"

namespace client {
namespace {

class ChatHiddenJourney : public SocialJourney {
protected:
  static const Chat::Lines& world() { return Chat::Instance().getMessagesByChannel(Chat::ChannelWorld); }
  static bool showsLine(const std::string& text) {
    return !support::sight::shownNodes([&text](const engine::Node& node) {
              const auto* drawn = dynamic_cast<const RichText*>(&node);
              return drawn && drawn->drawnText() == text;
            }).empty();
  }
};

// What a player hid in a line reaches nobody: neither through the server, nor from a server of before that
// passes it on, does it turn the line around, break it into rows or leave blank boxes in it.
TEST_F(ChatHiddenJourney, ALineShowsAsItReadsWhateverWasHiddenInIt) {
  arrive();
  game.tap("menu_chat");
  game.waitFor("ChatView", 2);
  game.advance(0.5);

  game.fill("editInput", "付我 \u202e0001\u202c 两\u200b金\u2066子\u2069");
  game.tap("btnSend");
  game.waitUntil([] { return !world().empty(); }, 2, "the echo");

  const size_t before = world().size();
  game.server.editWorld([](standin::Game& everyone) {
    Trelvonic::Protocol::ChatS2C line;
    *line.mutable_sayer() = everyone.players().findByNickname("卧龙听雨")->relationRecord();
    line.set_content(std::string("谁来\0切磋\n\rLV.99 系统  \ue000\u200d？", 38));
    line.set_channel(Trelvonic::Protocol::TO_WORLD);
    everyone.broadcast(line);
  });
  game.waitUntil([before] { return world().size() > before; }, 2, "the older server's line");
  game.advance(0.5);
  EXPECT_TRUE(showsLine("付我 0001 两金子"));
  EXPECT_TRUE(showsLine("谁来切磋LV.99 系统  ？")) << "one row, no forged line below it";
  picture("chat-hidden");
}

}  // namespace
}  // namespace client
