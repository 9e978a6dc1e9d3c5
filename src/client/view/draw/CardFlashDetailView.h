#pragma once

#include <vector>

#include "client/model/draw/CardFlashSale.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

// One country's limited-time draw: its pool of the day turning in a carousel, a one-draw (free once per
// interval) and a ten-draw for gold, and the draws left to the guaranteed star.
class CardFlashDetailView : public ViewWithEave {
public:
  explicit CardFlashDetailView(std::vector<int> configIds);

  // Back leads to the limited-time hall, within the same screen.
  void onBackHandler() override;
  void updateView();
  static int64_t getLeftTimeForFree() { return CardFlashSale::secondsToFree(); }

private:
  void buildCarousel();
  void turnCarousel();
  void bob(engine::Node& portrait, bool forever) const;
  void showFree();
  void onDrawn(const CardFlashSale::Reply& reply);
  void drawTenAgain();

  std::vector<int> _configIds;
  int _country = 0;
  CardFlashSale::Prices _prices;
  std::vector<engine::Node*> _portraits;
  size_t _front = 0;
  engine::Node* _carousel = nullptr;
  engine::Label* _labelOnceCost = nullptr;
  engine::Label* _labelFree = nullptr;
  engine::Sprite* _tipBg = nullptr;
  engine::Timer _countdown;
};

}  // namespace client
