#pragma once

#include "client/view/component/scene/Mask.h"
#include "engine/scene/Layer.h"

namespace engine {
struct Touch;
}  // namespace engine

namespace client {

// A card with two sides that a tap turns over, towards the half that was tapped.
class FlipCard : public engine::Layer {
public:
  enum class State { eFront, eBack };
  static constexpr int kDefaultPriority = -1131;

  State getCardState() const { return _cardState; }
  // Closes a modal card.
  void remove() { _view.remove(); }

protected:
  // The heights on the screen at which a modal card's parts stand.
  struct ModalPlaces {
    float card;
    float hint;
    float closeButton;
  };

  explicit FlipCard(int priority);

  void setSides(const engine::NodePtr& front, const engine::NodePtr& back);
  // Shows it on a dimmed screen, with a close button and a hint.
  void showModal(ModalPlaces places);

  virtual void onTouchOutside() {}
  virtual bool turnsOver(const engine::Touch&) const { return true; }

private:
  engine::Rect hitArea() const;
  void onTouchEnded(const engine::Touch& touch);
  void flip(float direction);
  void showSide();

  int _touchPriority;
  State _cardState = State::eFront;
  engine::Node* _front = nullptr;
  engine::Node* _back = nullptr;
  Mask::Handle _view;
};

}  // namespace client
