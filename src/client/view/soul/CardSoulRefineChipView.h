#pragma once

#include <array>

#include "client/view/soul/CardSoulRefinePage.h"

namespace client {

// Up to six kinds of card chip melted at once, each with the pieces chosen. The slots show the first six
// refined chips; a confirmed melt burns them all at once, and the gains rise at the end.
class CardSoulRefineChipView : public CardSoulRefinePage<6> {
public:
  explicit CardSoulRefineChipView(engine::Size size);

  void patchAddCallback() override;
  void addCardCallback() override;
  void remvoveChip(int chipId);

  // The chip stacks drawn in the slots, by slot; 0 for an empty slot.
  const std::array<int, kSlots>& shownChipIds() const { return _shownIds; }

private:
  int refinedCount() const override;
  SoulFigures figures() const override;
  int drawSlot(engine::Node& place, int slot) override;
  void sendRefine() override;
  void animHideChipsCallback();
  void animFinishCallback();
};

}  // namespace client
