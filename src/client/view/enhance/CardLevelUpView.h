#pragma once

#include <array>
#include <optional>

#include "base/Weak.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"
#include "engine/core/Scheduler.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
class ScrollView;
struct Touch;
}  // namespace engine

namespace client {

class ExpItemAddView;
class ProgressBarView;

// Feeds experience items to one card. A press on an item chooses a unit of it, and more and more while it is
// held; the popup previews the level and the stats that the choice reaches, and the level-up button sends it.
// The card detail opens it over itself and hears, when it closes after a feed, that the card has changed.
class CardLevelUpView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = 200;
  static constexpr int kDefaultPriority = -128;
  static constexpr int kDim = 185;
  // The experience items, in the order of their cells.
  static constexpr std::array<int, 4> kExpItems = {22401001, 22401004, 22401008, 22401009};
  static constexpr double kRepeatSeconds = 0.25;
  static constexpr float kMoveThatStops = 25;

  CardLevelUpView(CardPtr card, base::Weak<CardDetailListener> delegate, int priority = kDefaultPriority);

  // A delta changes the choice by that much; without one it grows by a fifth, rounded up.
  void addCount(ExpItemAddView& cell, std::optional<int> delta = {});
  void reduceCount(ExpItemAddView& cell) { addCount(cell, -1); }
  void levelUpHandler();
  void closeHandler();

  const CardPtr& getCard() const { return _card; }
  ExpItemAddView& cell(size_t index) const { return *_cells.at(index); }
  bool isPlaying() const { return _isPlaying; }
  bool isRepeating() const { return _repeater.isActive(); }
  int getShownLevel() const;

protected:
  void onEnter() override;
  void onExit() override;

private:
  void buildItems();
  void buildBar();
  void setBeforeInfosByLv(int level);
  void setAfterInfoByLv(int level);
  void fillStats(const std::array<engine::Label*, 5>& labels, int level);
  void showLevel(int level);

  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  ExpItemAddView* cellAt(engine::Vec2 point) const;
  // The text key of why no item may be chosen now, or null.
  const char* refusalOfPress() const;
  void stopRepeating() { _repeater.cancel(); }

  void onCardFed(int cardId);
  void fullPercent();
  void endAnimation();

  CardPtr _card;
  base::Weak<CardDetailListener> _delegate;
  int _priority;
  std::array<ExpItemAddView*, kExpItems.size()> _cells{};
  engine::Timer _repeater;
  engine::Vec2 _touchStart;

  int _startLevel = 1;
  double _startPercent = 0;
  std::optional<int> _endLevel;
  double _endPercent = 0;
  int _levelShow = 1;
  bool _isPlaying = false;
  bool _isFed = false;

  engine::Node* _board = nullptr;
  engine::Node* _itemArea = nullptr;
  engine::Node* _barPlace = nullptr;
  engine::Button* _closeItem = nullptr;
  engine::Button* _levelUpItem = nullptr;
  engine::BitmapLabel* _levelLabel = nullptr;
  engine::Label* _sonTitle = nullptr;
  engine::ScrollView* _scroll = nullptr;
  ProgressBarView* _bar = nullptr;
  std::array<engine::Label*, 5> _titles{};
  std::array<engine::Label*, 5> _before{};
  std::array<engine::Label*, 5> _after{};
};

}  // namespace client
