#pragma once

#include "client/view/guide/GuideStepLayer.h"

namespace client {

// A guide step that is one picture over the dimmed screen. Any tap puts it away.
class GuidePicture : public GuideStepLayer {
public:
  explicit GuidePicture(const GuideStep& step);
};

}  // namespace client
