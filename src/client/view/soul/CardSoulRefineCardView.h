#pragma once

#include <array>

#include "client/view/component/scene/Mask.h"
#include "client/view/soul/CardSoulPage.h"
#include "engine/scene/Geometry.h"
#include "protocol/soul.pb.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Timelines;
}  // namespace engine

namespace client {

// Up to five cards melted at once into card soul and coins. The slots show the first five refined cards;
// a confirmed melt burns them one by one in the stove, and the gains rise when the last has gone.
class CardSoulRefineCardView : public CardSoulPage {
public:
  static constexpr int kSlots = 5;

  // Fills a canvas of that size.
  explicit CardSoulRefineCardView(engine::Size size);

  void onHelpHandler() override;
  bool coversScreen() const override { return true; }

  void patchAddCallback();
  void xilianCallback();
  void addCardCallback();
  void remvoveCard(int cardId, int slot);

  // The cards drawn in the slots, by slot; 0 for an empty slot.
  const std::array<int, kSlots>& shownCardIds() const { return _shownIds; }
  int64_t costFigure() const { return _cost; }
  int64_t soulFigure() const { return _soul; }
  int64_t coinFigure() const { return _coin; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void initOutLineLabel();
  void showCardsInfo();
  void emptySlot(int slot);
  void computeFigures();
  void sendRefine();
  void onRefined(const proto::ReqJianghunResult& reply);
  void playRefineAnim();
  void animFinishCallback();
  void allAnimEnd();
  void addMaskLayer();
  void removeMaskLayer();

  std::array<engine::Node*, kSlots> _slots{}, _effects{};
  std::array<int, kSlots> _shownIds{};
  engine::Node* _effectLayer = nullptr;
  engine::Sprite* _stove = nullptr;
  engine::Button *_patchAdd = nullptr, *_refine = nullptr;
  engine::Label *_preGain = nullptr, *_preCost = nullptr, *_costLabel = nullptr, *_soulLabel = nullptr,
                *_coinLabel = nullptr;
  engine::Timelines* _timelines = nullptr;
  int64_t _cost = 0, _soul = 0, _coin = 0;
  int _sentCount = 0;
  int _cursor = 1;
  Mask::Handle _mask;
};

}  // namespace client
