#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Weak.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class ScrollView;
struct Touch;
}  // namespace engine

namespace client {

class CardExpInfoView;

// Spends one kind of experience item, chosen in the item bag, on any card: a tap feeds one unit, a press held
// on a card feeds more and more until it is released there. The line-up and the idle cards are its two tabs.
class PopupUseExpPropView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kOrder = 100;
  static constexpr int kPriority = -128;
  static constexpr int kFramePriority = -256;
  static constexpr double kRepeatSeconds = 0.25;
  static constexpr float kMoveThatStops = 25;
  static constexpr float kTapReach = 30;
  enum Tab { kLineUp, kIdle };

  explicit PopupUseExpPropView(PropsPtr item);

  void tabControlOnClick(int tab);
  void onCloseHandler();
  void setCloseCallBack(base::Callback<void()> callback) { _closeCallback = std::move(callback); }

  CardExpInfoView* getCardViewById(int cardId) const;
  const std::vector<CardExpInfoView*>& cells() const { return _cells; }
  int getMaxCount() const { return _maxCount; }
  int getAddSpeed() const { return _addSpeed; }
  bool isLineUpShown() const { return _isLineUpShown; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showCards(CardList cards);
  void addCount(CardExpInfoView& cell);
  void feed(CardExpInfoView& cell);
  void refuse(const Card& card) const;
  void onCardFed(int cardId);

  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  CardExpInfoView* cellAt(engine::Vec2 point) const;

  PropsPtr _item;
  int64_t _eachExp = 0;
  int _maxCount = 0;
  int _addSpeed = 1;
  bool _isLineUpShown = true;
  std::vector<CardExpInfoView*> _cells;
  CardExpInfoView* _startCard = nullptr;
  engine::Vec2 _touchStart;
  engine::Timer _repeater;
  base::Callback<void()> _closeCallback;

  engine::Node* _board = nullptr;
  engine::Node* _cardArea = nullptr;
  engine::Button* _lineUpTab = nullptr;
  engine::Button* _idleTab = nullptr;
  engine::ScrollView* _scroll = nullptr;
};

}  // namespace client
