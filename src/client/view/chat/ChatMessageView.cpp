/*
 * Fills a chat row from a message and sizes the row to its text. drawnContent builds the text node
 * both for measuring and for showing, so heightOf, which needs no row, agrees with the height that
 * updateView sets. The row keeps a bare pointer to its message, so the message has to outlive it.
 */
#include "client/view/chat/ChatMessageView.h"

#include <algorithm>

#include "client/manager/ResManager.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/view/component/controls/RichText.h"
#include "engine/draw/NineSlice.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 24;
constexpr float kPlainWidth = 430;
constexpr float kSharedWidth = 370;
constexpr uint32_t kPlainColour = 0xffffff;
constexpr uint32_t kSharedColour = 0xf8bf02;
// The bubble holds this much text as it was made; a taller text makes it, and the row, grow by the rest.
constexpr float kBubbleRoom = 80;

// Only the width is given; callers read the height from the finished node.
std::shared_ptr<RichText> drawnContent(const ChatMessage& message) {
  const bool isShared = message.getShareInfo().has_value();
  return make<RichText>(message.getContent(), Size{isShared ? kSharedWidth : kPlainWidth, 0}, kFontSize,
                        isShared ? kSharedColour : kPlainColour);
}

}  // namespace

ChatMessageView::ChatMessageView(const ChatMessage* message) : BaseView("ChatMessageView") {
  LayoutBinding binding(*this);
  binding.outlet("nodeHead", _nodeHead)
      .outlet("labelName", _labelName)
      .outlet("nodeVip", _nodeVip)
      .outlet("labelVip", _labelVip)
      .outlet("bubble", _bubble)
      .outlet("nodeContent", _nodeContent)
      .outlet("btnReview", _btnReview)
      .on("reviewHandler", this, &ChatMessageView::reviewHandler);
  _layout = addChild(Layouts::Instance().load("ChatMessageView.ccbi", binding.requireEveryOutlet()));
  setSize(kSize);
  // Taken before setData, because updateView adds the excess to this base. Reading the bubble's
  // current height there instead would make it grow again with each refill.
  _bubbleHeight = _bubble->size().height;
  setData(message);
}

float ChatMessageView::heightOf(const ChatMessage& message) {
  return kSize.height + std::max(0.f, drawnContent(message)->size().height - kBubbleRoom);
}

// Null is stored but nothing is redrawn, so the row keeps its last look.
void ChatMessageView::setData(const ChatMessage* message) {
  _message = message;
  if (_message) updateView();
}

void ChatMessageView::updateView() {
  _btnReview->setVisible(false);
  _nodeHead->removeAllChildren();
  _res(_message->getHeadPicture()).showIn(*_nodeHead);
  _labelName->setText(_message->getNameLine());
  const int vipLevel = _message->getPlayer().getVipLevel();
  _nodeVip->setVisible(vipLevel > 0);
  _labelVip->setText(std::to_string(vipLevel));
  _btnReview->setVisible(_message->getShareInfo().has_value());

  // The text is the line as colour text, in which the model has made whatever a player typed literal.
  _nodeContent->removeAllChildren();
  auto* content = _nodeContent->addChild(drawnContent(*_message));
  const float height = content->size().height;
  // Lowered by its own height, so a taller text reaches further down, not up.
  content->setPosition(0, -height);

  // A text 110 high exceeds the room by 30: the row becomes 180 high and the layout rises by 30 to
  // stay at its top.
  const float excess = std::max(0.f, height - kBubbleRoom);
  _bubble->setSize({_bubble->size().width, _bubbleHeight + excess});
  setSize({kSize.width, kSize.height + excess});
  _layout->setPositionY(excess);
}

void ChatMessageView::reviewHandler() {
  // The share is dereferenced below, so a row without a message or without a shared battle stops
  // here.
  if (!_message || !_message->getShareInfo()) return;
  const auto& share = *_message->getShareInfo();
  BattleReportShare& reports = BattleReportShare::Instance();
  reports.reqBattleReview(share.view, share.ft);
  reports.setIsFromChat(true);
}

}  // namespace client
