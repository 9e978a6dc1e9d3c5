#pragma once

#include "client/model/guide/Guide.h"
#include "client/view/component/BaseView.h"

namespace client {

// What shows a step of the guide, above the screen and its popups.
class GuideStepLayer : public BaseView, public GuideOverlay {
public:
  bool belongsToWeakStep() const override { return false; }
  void setGuideTouchEnabled(bool isEnabled) override { _isTouchEnabled = isEnabled; }
  void dismiss() override;

protected:
  using BaseView::BaseView;

  bool isTouchEnabled() const { return _isTouchEnabled; }
  // The player is done with the step: progress is saved, and then the guide runs again.
  static void reportDismissal();

private:
  bool _isTouchEnabled = true;
};

// The mask, the new-feature popup or the picture, as the step's frame type says. Only the mask has a hole.
std::shared_ptr<GuideStepLayer> createGuideLayer(const GuideStep& step, engine::Rect hole);

}  // namespace client
