/*
 * Shows one chat channel in a table and feeds the input box with lines the server held back. The
 * table reads its rows through _lines, which points into the chat model's own list, so updateView
 * repoints it before reloading. The view registers with the model in onEnter and signs off in
 * onExit.
 */
#include "client/view/chat/ChatView.h"

#include "client/view/chat/ChatMessageView.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;

ChatView::ChatView(ChatChannel channel) : ModalPopup("ChatView", kPriority) {
  FrameCache::Instance().addSheet("chat/chat.plist");
  // Only its close button closes it.
  LayoutBinding binding(*this);
  binding.outlet("nodeList", _nodeList)
      .outlet("btnWorld", _btnWorld)
      .outlet("btnGuild", _btnGuild)
      .outlet("editInput", _editInput)
      .outlet("spriteEmpty", _emptyPicture)
      .on("closeHandler", this, &ModalPopup::close)
      .on("worldHandler", [this] { switchChannel(Chat::ChannelWorld); })
      .on("guildHandler", [this] { switchChannel(Chat::ChannelGuild); })
      .on("sendHandler", this, &ChatView::sendHandler);
  loadLayout(binding.requireEveryOutlet(), "board");
  _editInput->setPlaceholder({});
  // No table exists yet, so this sets only the buttons and the channel; updateView returns early.
  // A refused channel leaves _channel at its default, which buildTableView then shows.
  switchChannel(channel);
  buildTableView();
  _emptyPicture->setVisible(_lines->empty());
  // Comes last because it may switch the channel, and that reloads the table built above.
  takeUpHeldBack();
}

void ChatView::onEnter() {
  ModalPopup::onEnter();
  Chat::Instance().setChatView(this);
}

void ChatView::onExit() {
  Chat::Instance().onChatViewClosed();
  ModalPopup::onExit();
}

void ChatView::switchChannel(ChatChannel channel) {
  if (!Chat::checkChannel(channel)) return;
  _btnWorld->setSelected(channel == Chat::ChannelWorld);
  _btnGuild->setSelected(channel == Chat::ChannelGuild);
  _channel = channel;
  updateView(channel);
}

void ChatView::updateView(ChatChannel channel) {
  if (!_table || channel != _channel) return;
  _lines = &Chat::Instance().getMessagesByChannel(channel);
  // A channel where nobody has spoken says so, rather than leave a bare page.
  _emptyPicture->setVisible(_lines->empty());
  _table->reloadData();
  // Each reload returns to row 0, the newest line. Content no taller than the window has nothing
  // to scroll.
  if (_table->container().size().height > _table->size().height) _table->scrollToCell(0);
}

// Row 0 lies at the bottom and holds the newest line.
const ChatMessage& ChatView::lineAt(int row) const { return (*_lines)[_lines->size() - 1 - row]; }

void ChatView::buildTableView() {
  // Set before the table gets its source, whose callbacks read through this pointer.
  _lines = &Chat::Instance().getMessagesByChannel(_channel);
  _table = _nodeList->add<TableView>(_nodeList->size(), Direction::Vertical, TableView::FillOrder::BottomUp);
  _table->setName("chatTable");
  _table->setTouchPriority(kPriority);
  _table->setSource(this, {.count = [this] { return static_cast<int>(_lines->size()); },
                           .sizeOf =
                               [this](int row) {
                                 // With three lines, row 0 is index 2 of the list and row 2 is
                                 // index 0.
                                 const ChatMessage& line = lineAt(row);
                                 // Measuring builds the whole text node, so it is done once for a
                                 // line and later reloads take the stored height.
                                 auto [place, isNew] = _heights.try_emplace(&line, 0.f);
                                 if (isNew) place->second = ChatMessageView::heightOf(line);
                                 return Size{ChatMessageView::kSize.width, place->second};
                               },
                           .fill =
                               [this](TableCell& cell, int row) {
                                 cell.removeAllChildren();
                                 cell.add<ChatMessageView>(&lineAt(row));
                                 setTouchPriorityWithin(cell, kPriority - 1);
                               }});
}

void ChatView::sendHandler() {
  // A line that say turns down stays in the box. Otherwise the box is emptied first, as
  // takeUpHeldBack does nothing while it holds text.
  if (!Chat::Instance().say(_editInput->text(), _channel)) return;
  _editInput->setText("");
  takeUpHeldBack();
}

void ChatView::takeUpHeldBack() {
  // A draft in the box is never overwritten.
  if (!_editInput->text().empty()) return;
  while (auto line = Chat::Instance().takeHeldBack()) {
    // A guild line of a player who has since left the guild has nowhere to go, and is told so.
    if (line->channel != _channel) switchChannel(line->channel);
    // A refused switch leaves _channel as it was, so a mismatch here drops this line and tries the
    // next.
    if (line->channel != _channel) continue;
    _editInput->setText(line->text);
    return;
  }
}

void ChatView::lineCameBack(const std::string& text, ChatChannel channel) {
  // The box is cleared only if it still holds exactly this text on this channel, so a draft
  // changed in the meantime survives.
  if (channel != _channel || _editInput->text() != text) return;
  _editInput->setText("");
  takeUpHeldBack();
}

}  // namespace client
