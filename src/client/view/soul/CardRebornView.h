#pragma once

#include <array>

#include "client/model/item/ItemLists.h"
#include "client/view/soul/CardSoulPage.h"
#include "engine/scene/Geometry.h"
#include "protocol/soul.pb.h"

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// The rebirth page: an invitation to choose a card, or the card chosen, large, with its name, level and
// stars. A touch on the card's place opens the picker; the preview button opens the material popup.
class CardRebornView : public CardSoulPage {
public:
  static constexpr int kStars = 5;

  explicit CardRebornView(engine::Size size);

  void onHelpHandler() override;
  bool coversScreen() const override { return true; }
  // Redraws from the model's rebirth selection.
  void updateView();
  void previewCallback();
  void selectCallback();

  const CardPtr& card() const { return _card; }

protected:
  void onEnter() override;

private:
  // 1 the empty state, 2 the card panel.
  void showNode(int state);
  void showGradeStar(int grade, int maxGrade);
  void onReborn(const proto::SmeltCardResult& reply);

  CardPtr _card;
  engine::Node *_select = nullptr, *_touchRect = nullptr, *_info = nullptr, *_cardPlace = nullptr;
  engine::Sprite* _lv = nullptr;
  std::array<engine::Sprite*, 2 * kStars> _stars{};
  engine::Label *_name = nullptr, *_level = nullptr;
  engine::BitmapLabel* _subRare = nullptr;
};

}  // namespace client
