#include "client/view/store/SoulStorePage.h"

#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/view/soul/CardSoulBaseView.h"
#include "client/view/store/CardSoulShopView.h"
#include "engine/scene/Node.h"

namespace client {
namespace {

// The card soul screen asks this file for its store tab, so that the soul folder needs nothing of the stores.
const bool kRegistered = [] {
  CardSoulBaseView::setStorePage([](engine::Size canvas) { return engine::make<SoulStorePage>(canvas); });
  return true;
}();

}  // namespace

SoulStorePage::SoulStorePage(engine::Size canvas) : CardSoulPage("SoulStorePage"), _canvas(canvas) {
  setSize(canvas);
  addChild(engine::make<CardSoulShopView>(ShopCurViewType::Soul, base::Weak<CardSoulShopHost>(this)));
}

void SoulStorePage::gotoPayView() { navigator().go(route::Shop{ShopCurViewType::PAY}); }

void SoulStorePage::goToItemView() { navigator().go(route::Bag{}); }

}  // namespace client
