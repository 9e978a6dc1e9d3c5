#pragma once

#include <optional>

#include "base/Callback.h"
#include "client/model/mining/Mining.h"
#include "client/view/component/BaseView.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace client {

class CardHeadView;

// One hole of the mine on view: locked, free, or worked by somebody's card with the time it has left. Its
// countdown runs on past the end until the mine is asked for again.
class MineHoleView : public BaseView {
public:
  MineHoleView(int slot, const Mining& mining);

  int slot() const { return _slot; }
  Mining::HoleState state() const { return _state; }
  // Null unless the hole is worked.
  const proto::MineCard* occupant() const { return _occupant ? &*_occupant : nullptr; }
  void setTapCallback(base::Callback<void(const MineHoleView&)> callback) { _onTap = std::move(callback); }

private:
  void MenuItemCallBack();
  void showOccupant();
  void tick();

  int _slot;
  Mining::HoleState _state;
  std::optional<proto::MineCard> _occupant;
  base::Callback<void(const MineHoleView&)> _onTap;
  engine::Button* _button = nullptr;
  engine::Node *_free = nullptr, *_headHolder = nullptr;
  engine::Label *_owner = nullptr, *_time = nullptr;
  int64_t _left = 0;
};

}  // namespace client
