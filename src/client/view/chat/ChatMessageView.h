#pragma once

#include "client/model/chat/ChatMessage.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class NineSlice;
}  // namespace engine

namespace client {

// One line of a chat channel: the speaker's head, level, name and VIP badge, and what was said in a bubble
// that grows with it. A shared battle offers its replay.
class ChatMessageView : public BaseView {
public:
  static constexpr engine::Size kSize{535, 150};

  explicit ChatMessageView(const ChatMessage* message = nullptr);

  // How high the row of this line is: its bubble grows with a text taller than it was made for.
  static float heightOf(const ChatMessage& message);

  void setData(const ChatMessage* message);
  const ChatMessage* getData() const { return _message; }
  void updateView();

private:
  void reviewHandler();

  const ChatMessage* _message = nullptr;
  engine::Node* _layout = nullptr;
  engine::Node* _nodeHead = nullptr;
  engine::Label* _labelName = nullptr;
  engine::Node* _nodeVip = nullptr;
  engine::Label* _labelVip = nullptr;
  engine::NineSlice* _bubble = nullptr;
  engine::Node* _nodeContent = nullptr;
  engine::Button* _btnReview = nullptr;
  float _bubbleHeight = 0;
};

}  // namespace client
