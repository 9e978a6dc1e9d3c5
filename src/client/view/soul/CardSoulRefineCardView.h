#pragma once

#include <array>

#include "client/view/soul/CardSoulRefinePage.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace client {

// Up to five cards melted at once into card soul and coins. The slots show the first five refined cards;
// a confirmed melt burns them one by one in the stove, and the gains rise when the last has gone.
class CardSoulRefineCardView : public CardSoulRefinePage<5> {
public:
  // Fills a canvas of that size.
  explicit CardSoulRefineCardView(engine::Size size);

  void patchAddCallback() override;
  void addCardCallback() override;
  void remvoveCard(int cardId, int slot);

  // The cards drawn in the slots, by slot; 0 for an empty slot.
  const std::array<int, kSlots>& shownCardIds() const { return _shownIds; }

protected:
  void onEnter() override;

private:
  int refinedCount() const override;
  std::string meltedNames() const override;
  SoulFigures figures() const override;
  int drawSlot(engine::Node& place, int slot) override;
  void sendRefine() override;
  void playRefineAnim() override;
  void animFinishCallback();

  engine::Sprite* _stove = nullptr;
  int _cursor = 1;
};

}  // namespace client
