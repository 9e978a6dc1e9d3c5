#pragma once

#include "client/view/guide/GuideStepLayer.h"

namespace client {

// Announces a feature that has just opened.
class GuidePopup : public GuideStepLayer {
public:
  explicit GuidePopup(const GuideStep& step);

private:
  enum class CloseType { Close, GoHome };

  void confirmCallback();

  CloseType _closeType;
};

}  // namespace client
