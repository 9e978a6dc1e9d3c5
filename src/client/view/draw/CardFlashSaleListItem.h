#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

namespace client {

// One weekday of the weekly preview: the day and the generals of its pool, the star apart from the others.
class CardFlashSaleListItem : public BaseView {
public:
  explicit CardFlashSaleListItem(int dropId);

  // 0 is Sunday; 7 shows as 0.
  void setIndex(int index);
  int getIndex() const { return _index; }

private:
  void buildCardList(int dropId);

  engine::Sprite* _weekDayIcon = nullptr;
  engine::ScrollView* _cards = nullptr;
  int _index = 0;
};

}  // namespace client
