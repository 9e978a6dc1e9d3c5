#pragma once

#include "client/model/item/ItemLists.h"
#include "client/view/component/card/JobMarks.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

// A general's card at a third of its size, 170 x 230 about its origin.
class MiddleCardHeadView : public engine::Node {
public:
  MiddleCardHeadView();

  void setCard(int configId);
  void setCard(const Card& card);
  void drawAvatarBg(int rank);
  // For a screen that names the card beside its face.
  void setNameVisible(bool isVisible);
  engine::Size getContentSize() const { return size(); }

private:
  engine::Sprite* _cardAvatarBg = nullptr;
  engine::Sprite* _cardAvatar = nullptr;
  engine::Sprite* _jobBg = nullptr;
  engine::Label* _cardName = nullptr;
  JobMarks _jobs;
};

}  // namespace client
