/*
 * Opens a ChatView on the given channel through ModalPopup::open.
 */
#include "client/view/chat/ChatPopupOpener.h"

#include "client/view/chat/ChatView.h"

namespace client {

void ChatPopupOpener::open(ChatChannel channel) { ModalPopup::open<ChatView>(channel); }

}  // namespace client
