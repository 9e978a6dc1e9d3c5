#pragma once

#include "base/Callback.h"
#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
class Button;
}  // namespace engine

namespace client {

class DropItemView;

// One experience item of the level-up popup: its icon with what is left of it, the units chosen and a minus
// button that gives one back.
class ExpItemAddView : public BaseView {
public:
  using Reduce = base::Callback<void(ExpItemAddView&)>;

  ExpItemAddView(int configId, int count, Reduce onReduce);

  int getConfigId() const { return _configId; }
  // The experience that one unit gives.
  int64_t getEachExp() const { return _eachExp; }
  int64_t getSelectedExp() const { return _eachExp * _selected; }
  int getSelectedCount() const { return _selected; }
  void setSelectedCount(int count);
  int getCount() const { return _count; }
  void setCount(int count);
  engine::Button& minusButton() const { return *_minus; }
  DropItemView& icon() const { return *_icon; }

private:
  void showCount();

  int _configId;
  int _count;
  int _selected = 0;
  int64_t _eachExp = 0;
  Reduce _onReduce;
  DropItemView* _icon = nullptr;
  engine::BitmapLabel* _selectedLabel = nullptr;
  engine::Button* _minus = nullptr;
};

}  // namespace client
