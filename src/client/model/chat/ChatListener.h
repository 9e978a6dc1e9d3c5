#pragma once

namespace client {

enum class ChatChannel;

// The chat popup.
class ChatListener {
public:
  // A line has arrived on this channel.
  virtual void updateView(ChatChannel channel) = 0;
  // A line of the player's own did not come back from the server, and waits in `takeHeldBack`.
  virtual void lineHeldBack() = 0;

protected:
  ~ChatListener() = default;
};

}  // namespace client
