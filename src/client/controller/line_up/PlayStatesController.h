#pragma once

#include <memory>

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/item/ItemLists.h"

namespace client {

class PlayStates;

// The line-up screens: the list of the line-up and idle cards, and one card's detail. Both screens share
// its model, and it is their delegate.
class PlayStatesController : public BaseController {
public:
  PlayStatesController();

  // The way in from other screens: the list, or the detail of a line-up card.
  void enter(const route::PlayStates& route);
  // The way back from the back stack: the detail of a line-up or idle card.
  void enter(const route::CardDetail& route);
  void exit() override;

  // `index` from 1. Shows the detail of that line-up card, or the list.
  void enterByIdx(int index, bool openDetail = false);
  void enterPrePlaystatesView();
  void enterPlayStatesView(bool inLineUp);

  // The card swiped to: it speaks and becomes the current card.
  void changeCurrentCard(const CardPtr& card);
  static void playDubbingByCard(const CardPtr& card);
  // Points the back stack at the card now shown.
  void updateViewType(const CardPtr& card);

  const std::shared_ptr<PlayStates>& model() const { return _model; }

private:
  std::shared_ptr<PlayStates> _model;
};

}  // namespace client
