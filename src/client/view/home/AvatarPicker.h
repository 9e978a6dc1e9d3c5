#pragma once

#include <vector>

#include "client/model/item/ItemLists.h"
#include "engine/widget/ScrollView.h"

namespace client {

class CardHeadView;

// The heads of the best generals that the player has owned, four to a row.
class AvatarPicker : public engine::ScrollView {
public:
  AvatarPicker(engine::Size size, int touchPriority);

  base::Signal<CardPtr> picked;

protected:
  void onTouchEnded(const engine::Touch& touch) override;

private:
  std::vector<CardHeadView*> _heads;
};

}  // namespace client
