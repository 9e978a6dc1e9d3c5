#pragma once

#include "client/view/home/popup/PicturePopup.h"

namespace client {

// The national holiday's poster.
class PopGuoqingView : public PicturePopup {
public:
  // Null when there is no poster for this build's download channel.
  static std::shared_ptr<PopGuoqingView> create(bool closesOnOutsideTap);

  PopGuoqingView(engine::SpriteFrame poster, bool closesOnOutsideTap);
};

}  // namespace client
