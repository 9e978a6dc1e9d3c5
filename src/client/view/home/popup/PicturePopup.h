#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "engine/render/SpriteFrame.h"

namespace client {

// A promotion that is one picture in the middle of a darkened screen, above every other popup.
class PicturePopup : public ModalPopup {
public:
  static constexpr int kPriority = -600;

protected:
  // The close button stands `closeInset` from the picture's top right corner. A popup that no outside tap
  // closes leaves the touches to what lies beneath.
  PicturePopup(std::string name, engine::SpriteFrame picture, engine::Vec2 closeInset,
               bool closesOnOutsideTap);

  engine::Node& picture() const { return *_picture; }

private:
  engine::Node* _picture;
};

}  // namespace client
