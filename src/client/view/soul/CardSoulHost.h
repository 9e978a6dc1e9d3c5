#pragma once

#include "client/model/Routes.h"
#include "engine/scene/Geometry.h"

namespace client {

// The card-soul controller as its pages see it: the pickers that replace the screen, the way back from
// them, and the roads to recharge and to the item bag.
class CardSoulHost {
public:
  virtual void disPlayCardListForRefine() = 0;
  virtual void disPlayChipListForRefine() = 0;
  virtual void disPlayCardListForReborn() = 0;
  // Builds the tab host again on the current tab.
  virtual void displayPreView() = 0;
  // The room below the header and tab strip, above the bottom bar.
  virtual engine::Size getListViewSize() const = 0;
  virtual CardSoulMenu getCurViewIndex() const = 0;
  virtual void setCurViewIndex(CardSoulMenu tab) = 0;
  virtual void gotoPayView() = 0;
  virtual void goToItemView() = 0;

protected:
  ~CardSoulHost() = default;
};

}  // namespace client
