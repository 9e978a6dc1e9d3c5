#pragma once

#include "base/Service.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/chat/ChatMessage.h"

namespace client {

// What the chat supplies so that its popup can open over any screen.
class ChatPopup : public base::Service<ChatPopup> {
public:
  virtual ~ChatPopup() = default;

  static void show(ChatChannel channel) {
    if (ChatPopup* chat = find()) return chat->open(channel);
    prompts().toast(_tr("feature_not_open"));
  }

private:
  virtual void open(ChatChannel channel) = 0;
};

}  // namespace client
