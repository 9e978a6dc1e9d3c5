#pragma once

#include <memory>

#include "base/Weak.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace client {

class PlayStates;
class PlayStatesController;

// The list page of the line-up screens: the line-up's cards and the idle ones, each of which opens its
// detail.
class CardFormationListView : public BaseView {
public:
  CardFormationListView(std::shared_ptr<PlayStates> model, PlayStatesController& delegate);

private:
  void showTab(int tab);
  void openCard(int place);

  std::shared_ptr<PlayStates> _model;
  base::Weak<PlayStatesController> _delegate;
  CardList _shown;
  engine::Node* _grid = nullptr;
  engine::Button* _lineUpTab = nullptr;
  engine::Button* _idleTab = nullptr;
};

}  // namespace client
