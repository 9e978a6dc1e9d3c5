#pragma once

#include <array>
#include <vector>

#include "base/Weak.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
struct Touch;
}  // namespace engine

namespace client {

class CardHeadLargeView;

// Raises one card to the grade that its recipe names: the card before and after, the materials with what is
// held of them, and the coins. It refuses what it can tell is short, or a grade that would overload the
// leadership of a formation that holds the card, and on success shows the card breaking out at its new
// grade. The card detail opens it over itself and hears at once when the card has changed.
class CardSurmountView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = 200;
  static constexpr int kDefaultPriority = -128;
  static constexpr size_t kSlots = 4;
  static constexpr int kAbsorbAnimation = 5020100;
  static constexpr int kBurstAnimation = 5020099;

  CardSurmountView(CardPtr card, base::Weak<CardDetailListener> delegate, int priority = kDefaultPriority);

  void startSurmount();
  void closeCallback();

  bool isBusy() const { return _busy; }
  bool getMaterialsEnough() const { return _materialsEnough; }
  int64_t getCoinCost() const { return _coinCost; }
  const std::vector<int>& getConsumedIds() const { return _consumedIds; }
  bool isRevealShown() const;

protected:
  void onEnter() override;
  void onExit() override;

private:
  // What the panel and the overlay compare, for the card now and after.
  struct Values {
    int level = 0;
    int maxLevel = 0;
    int64_t strength = 0, intelligence = 0, dominance = 0, hp = 0, attack = 0;
    int passiveLevel = 0;
  };
  struct Material {
    int type = 0;
    int configId = 0;
    int needed = 0;
  };

  static Values valuesOf(const Card& card);
  void buildPanel();
  void showMaterials();
  void clearSlots();
  void showWhereToGet(int configId);
  std::vector<int> failingFormations() const;

  bool onTouchBegan(const engine::Touch& touch);
  bool onDimTouched();
  void onSurmounted(const proto::CardTurnbackResult& reply);

  void startAnimation();
  void endAbsorb();
  void reveal();
  void burst();
  void pop();
  void endPop();
  void fillOverlay();
  void raiseMask();
  void dropMask();

  CardPtr _card;
  base::Weak<CardDetailListener> _delegate;
  int _priority;
  Values _current;
  Values _next;
  int _targetConfigId = 0;
  int64_t _coinCost = 0;
  std::vector<Material> _materials;
  std::vector<int> _consumedIds;
  bool _materialsEnough = false;
  bool _busy = false;
  int _gradeBefore = 0;
  int64_t _abilityBefore = 0;
  std::vector<engine::Node*> _absorbs;
  Mask::Handle _protection;
  engine::Timer _protectionTimer;
  CardHeadLargeView* _largeCard = nullptr;

  engine::Node* _board = nullptr;
  engine::Node* _oldCard = nullptr;
  engine::Node* _newCard = nullptr;
  engine::Label* _oldName = nullptr;
  engine::Label* _newName = nullptr;
  std::array<engine::Label*, 2> _levels{};
  std::array<engine::Label*, 2> _hps{};
  std::array<engine::Label*, 2> _attacks{};
  std::array<engine::Node*, kSlots> _slots{};
  std::array<engine::Node*, kSlots> _questionMarks{};
  std::array<engine::Label*, kSlots> _slotLabels{};
  engine::Label* _costCaption = nullptr;
  engine::Label* _cost = nullptr;
  engine::Node* _closeButton = nullptr;
  engine::Node* _surmountButton = nullptr;
  engine::Node* _dim = nullptr;
  engine::Node* _overlay = nullptr;
  engine::Node* _largeHolder = nullptr;
  std::array<engine::Label*, 2> _overlayLevels{}, _overlayHps{}, _overlayAttacks{}, _overlayStrengths{},
      _overlayIntelligences{}, _overlayDominances{}, _overlayPassives{};
  engine::Node* _passiveIcon = nullptr;
};

}  // namespace client
