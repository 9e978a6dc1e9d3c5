#pragma once

#include <deque>
#include <map>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/chat/ChatListener.h"
#include "client/model/chat/ChatMessage.h"

namespace Trelvonic::Protocol {
class SharedReport;
}

namespace client {

// Every chat line of this run, by channel. Not even a logout empties it.
class Chat : public base::Service<Chat>, public base::Owner {
public:
  // Oldest first. Lines never move, so a view may keep references to them.
  using Lines = std::deque<ChatMessage>;

  static constexpr auto ChannelPlayer = ChatChannel::Player;
  static constexpr auto ChannelWorld = ChatChannel::World;
  static constexpr auto ChannelGuild = ChatChannel::Guild;
  static constexpr int kMaxLineWidth = 100;

  Chat();

  // Sends a typed line unless it is empty or too wide, and tells whether it did. The line is listed only
  // when the server sends it back.
  bool say(const std::string& text, ChatChannel channel);
  void reqChatC2S(const std::string& content, int64_t playerId, ChatChannel channel);
  // Whether the player may turn to this channel; if not, says why.
  static bool checkChannel(ChatChannel channel);
  // Files a battle on the world channel. One that the server shares itself is spoken by "SYSTEM".
  void onChatShareReport(const proto::SharedReport& report, const proto::RelationRecord& sharer);

  const Lines& getMessagesByChannel(ChatChannel channel) const { return _lines.at(channel); }
  bool getHasNewMessage() const { return _hasNewMessage; }
  void setHasNewMessage(bool hasNew) { _hasNewMessage = hasNew; }

  ChatListener* getChatView() const { return _view.get(); }
  void setChatView(base::Weak<ChatListener> view) { _view = view; }
  // The popup has left the screen, and what it showed counts as read.
  void onChatViewClosed();

  // Another player must not read these lines.
  void reset();

private:
  void onChatS2C(const proto::ChatS2C& message);
  void add(ChatMessage line);

  std::map<ChatChannel, Lines> _lines = {{ChannelPlayer, {}}, {ChannelWorld, {}}, {ChannelGuild, {}}};
  bool _hasNewMessage = false;
  base::Weak<ChatListener> _view;
};

}  // namespace client
