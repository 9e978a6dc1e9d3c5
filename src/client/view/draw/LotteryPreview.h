#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class ScrollView;
class Sprite;
struct Touch;
}  // namespace engine

namespace client {

class CollectionCard;

// Which generals one of the hall's draws can give, by country: each once, in its top-grade form, with a
// badge on those only that draw gives. A tap on one opens its card.
class LotteryPreview : public ModalPopup {
public:
  // On the screen that opened it, which it leaves with.
  static constexpr int kLayer = scene_z::kScreen;
  // Only its close button ends it.
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 200;
  using Cards = std::vector<std::shared_ptr<CollectionCard>>;
  static constexpr int kLoyalty = 1, kItem = 2;

  explicit LotteryPreview(int type = kLoyalty);

  // The pool at the player's level, one card per general, keyed by the general.
  static std::map<int, std::shared_ptr<CollectionCard>> poolOf(int type);
  static bool isExclusive(int type, int root);
  Cards getCardsByCountry(int country) const;
  bool tabControlOnClick(int index);

private:
  void showCards(Cards cards);
  void onTouch(const engine::Touch& touch);

  int _type;
  std::map<int, std::shared_ptr<CollectionCard>> _allCards;
  std::array<engine::Button*, 4> _tabs{};
  engine::ScrollView* _scrollView = nullptr;
  engine::Node* _board = nullptr;
  // The cells shown, with their cards.
  std::vector<engine::Node*> _cells;
  Cards _cards;
  int _shownTab = -1;
};

}  // namespace client
