#pragma once

#include <map>

#include "client/model/chat/Chat.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class EditBox;
class TableView;
}  // namespace engine

namespace client {

// One chat channel, newest line at the bottom, over a bar to write in. Lines of the channel shown appear as
// they come; while it is on screen, every line counts as read.
class ChatView : public ModalPopup, public ChatListener {
public:
  static constexpr int kPriority = -256;
  static constexpr float kGrowFrom = kFullSize;
  static constexpr bool kClosesOnTapBeside = false;

  explicit ChatView(ChatChannel channel = Chat::ChannelWorld);

  // Without a guild the guild channel is refused, and nothing changes.
  void switchChannel(ChatChannel channel);
  void updateView(ChatChannel channel) override;
  void lineHeldBack() override { takeUpHeldBack(); }
  void lineCameBack(const std::string& text, ChatChannel channel) override;
  ChatChannel getChannel() const { return _channel; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void buildTableView();
  void sendHandler();
  // An empty box takes up the oldest line that the server held back, on the channel it was said on, so that
  // no typed line is lost and none goes where it was not meant to.
  void takeUpHeldBack();
  const ChatMessage& lineAt(int row) const;

  ChatChannel _channel = Chat::ChannelWorld;
  const Chat::Lines* _lines = nullptr;
  // Lines never move, so their rows' heights are kept by address.
  mutable std::map<const ChatMessage*, float> _heights;

  engine::Node* _nodeList = nullptr;
  engine::TableView* _table = nullptr;
  engine::Button* _btnWorld = nullptr;
  engine::Button* _btnGuild = nullptr;
  engine::EditBox* _editInput = nullptr;
  engine::Node* _emptyPicture = nullptr;
};

}  // namespace client
