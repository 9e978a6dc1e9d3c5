#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/model/chat/ChatListener.h"
#include "client/model/chat/ChatMessage.h"
#include "engine/core/Scheduler.h"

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

  // Seconds within which the server sends the player's own line back, or has held it back.
  static constexpr double kEchoWait = 5;
  // Lines given back within this many seconds of the first are told of in one word.
  static constexpr double kWordGap = 2;

  // A line of the player's own, and the channel it was said on.
  struct OwnLine {
    std::string text;
    ChatChannel channel;
    bool operator==(const OwnLine&) const = default;
  };

  // Sends a typed line unless it is empty or too wide, and tells whether it did. The line is listed only
  // when the server sends it back; one that does not come back is given back (`takeHeldBack`).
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

  // The oldest of the player's own lines that the server held back, for the input box to take up again on
  // its channel.
  std::optional<OwnLine> takeHeldBack();

  // Another player must not read these lines.
  void reset();

private:
  // A line of the player's own that has been sent and not heard back yet.
  struct Unheard {
    int64_t id = 0;
    OwnLine line;
    engine::Timer wait;
  };

  void onChatS2C(const proto::ChatS2C& message);
  void add(ChatMessage line);
  void hearOwn(const std::string& text, ChatChannel channel);
  void giveBackUnheard(int64_t id);
  void giveBack(std::vector<OwnLine> lines);
  void cameBackLate(const OwnLine& line);

  std::map<ChatChannel, Lines> _lines = {{ChannelPlayer, {}}, {ChannelWorld, {}}, {ChannelGuild, {}}};
  bool _hasNewMessage = false;
  base::Weak<ChatListener> _view;
  // Oldest first.
  std::deque<Unheard> _unheard;
  std::deque<OwnLine> _heldBack;
  // Given back only because they took too long: one may still come, late, until a later line of the player's
  // own on its channel shows that it was held back.
  std::deque<OwnLine> _late;
  engine::Timer _wordSaid;
  int64_t _lastSent = 0;
};

}  // namespace client
