#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/view/enhance/CardListView.h"
#include "client/view/soul/CardSoulHost.h"

namespace client {

class CardSoulBaseView;

// The card-soul screen on a tab, and the pickers its pages open. Each picker replaces the whole screen and
// comes back through displayPreView, which builds the tab host anew on the same tab.
class CardSoulController : public BaseController, public CardSoulHost, public CardPickerHost {
public:
  // A new controller for every entry: the card refine selection starts empty.
  CardSoulController();

  void enter(const route::CardSoul& route);

  void disPlayCardListForRefine() override;
  void disPlayChipListForRefine() override;
  void disPlayCardListForReborn() override;
  void displayPreView() override;
  engine::Size getListViewSize() const override;
  CardSoulMenu getCurViewIndex() const override;
  void setCurViewIndex(CardSoulMenu tab) override { _tab = tab; }
  void gotoPayView() override;
  void goToItemView() override;

  CardSoulBaseView* getBaseView() const { return _view.get(); }

private:
  void showPicker(CardListType purpose, SelectType mode, CardList cards);

  std::optional<CardSoulMenu> _tab;
  base::Weak<CardSoulBaseView> _view;
};

}  // namespace client
