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
  // A line that was given back came through after all, so the box need not send it again.
  virtual void lineCameBack(const std::string& text, ChatChannel channel) = 0;

protected:
  ~ChatListener() = default;
};

}  // namespace client
