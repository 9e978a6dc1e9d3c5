/*
 * Shows the card-soul tabs and swaps them for the pickers of cards or chips. The chosen tab is
 * kept in the controller and not in the view, so it outlasts the replacement of the screen, and
 * displayPreView can build a new tab host that finds it again. The pickers reach the controller
 * through weak handles to its host interfaces.
 */
#include "client/controller/soul/CardSoulController.h"

#include "client/controller/Screen.h"
#include "client/model/Navigator.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/soul/CardSoulBaseView.h"
#include "client/view/soul/CardSoulChipListView.h"

namespace client {

const ScreenDeclaration<CardSoulController, route::CardSoul> kCardSoulScreen{
    {ViewType::lianhun, [](const route::CardSoul& soul) {
       // Follows the same rule as enter: a route without a menu means the shop tab, so the
       // declared value and the shown tab agree.
       return ViewData{
           .value = static_cast<int>(soul.menu == CardSoulMenu::NONE ? CardSoulMenu::SHOP : soul.menu)};
     }}};

namespace {

constexpr ScreenOptions kWithBars{.hideBars = false, .playSound = false};

}  // namespace

CardSoulController::CardSoulController() { cardSoul().resetCardRefineData(); }

void CardSoulController::enter(const route::CardSoul& route) {
  BaseController::enter();
  // Stored before displayPreView, so the new view can already ask getCurViewIndex for it.
  _tab = route.menu == CardSoulMenu::NONE ? CardSoulMenu::SHOP : route.menu;
  displayPreView();
}

void CardSoulController::displayPreView() {
  auto view = engine::make<CardSoulBaseView>(base::Weak<CardSoulHost>(this));
  _view = view.get();
  runningScene().replaceView(view, kWithBars);
}

void CardSoulController::disPlayCardListForRefine() {
  showPicker(CardListType::CARD_SOUL, SelectType::SELECTE_ALL, CardSoul::getCardsForRefinedList());
}

void CardSoulController::disPlayCardListForReborn() {
  showPicker(CardListType::CARD_REBORN, SelectType::SELECTE_ONE, CardSoul::getCardsForRebornList());
}

void CardSoulController::disPlayChipListForRefine() {
  // Chips have a list view of their own, which takes the controller as CardSoulHost, so this
  // doesn't go through showPicker.
  runningScene().replaceView(engine::make<CardSoulChipListView>(base::Weak<CardSoulHost>(this)), kWithBars);
}

// Common path of the two card pickers; the purpose tells the list what it is for, the mode whether
// one card or several can be picked.
void CardSoulController::showPicker(CardListType purpose, SelectType mode, CardList cards) {
  auto picker = engine::make<CardListView>(mode);
  picker->setDelegate(base::Weak<CardPickerHost>(this));
  picker->setIsUsedFor(purpose);
  picker->init(std::move(cards));
  runningScene().replaceView(picker, kWithBars);
}

engine::Size CardSoulController::getListViewSize() const {
  const auto* view = _view.get();
  // The weak handle is empty once the tab host is gone, for instance behind a picker; the size is
  // then a default one.
  return view ? view->getCanvasContentSize() : engine::Size{};
}

// The fallback covers the time before enter or setCurViewIndex has set a tab.
CardSoulMenu CardSoulController::getCurViewIndex() const { return _tab.value_or(CardSoulMenu::SHOP); }

void CardSoulController::gotoPayView() { navigator().go(route::Shop{ShopCurViewType::PAY}); }

void CardSoulController::goToItemView() { navigator().go(route::Bag{}); }

}  // namespace client
