#pragma once

#include "client/view/component/popup/ChatPopup.h"

namespace client {

// Opens the chat popup for those who know it only as a chat popup: the city's chat button, and the end of
// a battle replayed from the chat.
class ChatPopupOpener : public ChatPopup {
private:
  void open(ChatChannel channel) override;
};

}  // namespace client
