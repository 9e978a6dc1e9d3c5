#pragma once

#include <array>

#include "client/view/component/scene/Mask.h"
#include "client/view/soul/CardSoulPage.h"
#include "engine/scene/Geometry.h"
#include "protocol/soul.pb.h"

namespace engine {
class Button;
class Label;
class Timelines;
}  // namespace engine

namespace client {

// Up to six kinds of card chip melted at once, each with the pieces chosen. The slots show the first six
// refined chips; a confirmed melt burns them all at once, and the gains rise at the end.
class CardSoulRefineChipView : public CardSoulPage {
public:
  static constexpr int kSlots = 6;

  explicit CardSoulRefineChipView(engine::Size size);

  void onHelpHandler() override;
  bool coversScreen() const override { return true; }

  void patchAddCallback();
  void xilianCallback();
  void addCardCallback();
  void remvoveChip(int chipId);

  // The chip stacks drawn in the slots, by slot; 0 for an empty slot.
  const std::array<int, kSlots>& shownChipIds() const { return _shownIds; }
  int64_t costFigure() const { return _cost; }
  int64_t soulFigure() const { return _soul; }
  int64_t coinFigure() const { return _coin; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showChipsInfo();
  void emptySlot(int slot);
  void computeFigures();
  void onRefined(const proto::ReqJianghunResult& reply);
  void playRefineAnim();
  void animHideChipsCallback();
  void animFinishCallback();

  std::array<engine::Node*, kSlots> _slots{}, _effects{};
  std::array<int, kSlots> _shownIds{};
  engine::Node* _effectLayer = nullptr;
  engine::Button *_patchAdd = nullptr, *_refine = nullptr;
  engine::Label *_preGain = nullptr, *_preCost = nullptr, *_costLabel = nullptr, *_soulLabel = nullptr,
                *_coinLabel = nullptr;
  engine::Timelines* _timelines = nullptr;
  int64_t _cost = 0, _soul = 0, _coin = 0;
  int _sentCount = 0;
  Mask::Handle _mask;
};

}  // namespace client
