#pragma once

#include "client/view/guide/GuideStepLayer.h"

namespace client {

class ModalPopup;

// Darkens the screen but for a hole, through which alone taps pass, with a finger on it and the adviser's
// words beside it. Without a hole, a tap anywhere moves on.
class GuideLayer : public GuideStepLayer {
public:
  GuideLayer(const GuideStep& step, engine::Rect hole);

  // Whether the mask keeps every touch from the popup. One-button alerts, for one, stay answerable.
  static bool blocks(const ModalPopup& popup);
  // The mask of the step on screen; null when the step shows something else, or none shows.
  static GuideLayer* shown();
  // A popup has opened above the screen while this mask stood, and no step has come for it. When the mask
  // would keep every touch from it, the popup could be neither answered nor closed, so the step gives way.
  void giveWayTo(const ModalPopup& popup);

  int getStepId() const { return _stepId; }
  bool belongsToWeakStep() const override { return _isWeak; }

  engine::Rect getMaskRect() const { return _hole; }
  void setMaskRect(engine::Rect hole);
  // Calls `aim` every frame while the finger flies, since its target may lie on a popup that is still
  // growing.
  void follow(base::Callback<void()> aim);

private:
  bool hasHole() const { return _hole.size() != engine::Size(); }
  bool answersAt(engine::Vec2 point) const { return !hasHole() || _hole.contains(point); }
  void listen();
  void shadeAroundHole();
  void showFinger(engine::Node& finger);
  void showBubble(const GuideStep& step);
  void showEffect(GuideConfig::GuideEffectType effect);

  int _stepId;
  bool _isWeak;
  engine::Rect _hole;
  engine::Node* _shade = nullptr;
  engine::Node* _bubble = nullptr;
  // Stands at the hole's centre, and carries the finger and the effect.
  engine::Node* _focus = nullptr;
};

}  // namespace client
