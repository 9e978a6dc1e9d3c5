#pragma once

namespace client {

enum class ChatChannel;

// The chat popup.
class ChatListener {
public:
  // A line has arrived on this channel.
  virtual void updateView(ChatChannel channel) = 0;

protected:
  ~ChatListener() = default;
};

}  // namespace client
