/*
 * Keeps one page on show under the tab strip, while the current tab is held by the host, so a
 * rebuilt screen opens where the last one stood. Entry and tab clicks both end in showView, which
 * has makePage clear the model's selections and build the page, then swaps it in and tells the
 * host. The page belongs to the node tree; this view holds it only weakly.
 */
#include "client/view/soul/CardSoulBaseView.h"

#include "base/Log.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/hub/GameData.h"
#include "client/model/shop/Shop.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/soul/CardRebornView.h"
#include "client/view/soul/CardSoulRefineCardView.h"
#include "client/view/soul/CardSoulRefineChipView.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr char kSheet[] = "cardSoul/cardSoul.plist";

// The strip's tabs in order; the Japanese build has no rebirth.
constexpr CardSoulMenu kTabs[] = {CardSoulMenu::SHOP, CardSoulMenu::REFINE_CARD,
                                  CardSoulMenu::REFINE_CARD_CHIP, CardSoulMenu::CARD_REBORN};

// A static inside a function is built on first use, so the store may register during start-up
// whatever the order of initialisation.
CardSoulBaseView::StorePage& storePage() {
  static CardSoulBaseView::StorePage make;
  return make;
}

}  // namespace

void CardSoulBaseView::setStorePage(StorePage make) { storePage() = std::move(make); }

CardSoulBaseView::CardSoulBaseView(base::Weak<CardSoulHost> host)
    : ViewWithEave("CardSoulBaseView"), _host(std::move(host)) {
  engine::FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#soul_title.png");
  // Same order as kTabs, which turns a clicked index into a tab. Rebirth comes last, so leaving it
  // out moves no other index.
  std::vector<TabItem> tabs = {{"#bn_soul_shop0.png", "#bn_soul_shop1.png"},
                               {"#bn_soul_card0.png", "#bn_soul_card1.png"},
                               {"#bn_soul_chip0.png", "#bn_soul_chip1.png"}};
  if (Localization::getLanguageType() != LanguageType::JPN)
    tabs.push_back({"#bn_reborn0.png", "#bn_reborn1.png"});
  setMenuArray(tabs);
}

void CardSoulBaseView::onEnter() {
  ViewWithEave::onEnter();
  auto* host = _host.get();
  const CardSoulMenu tab = host ? host->getCurViewIndex() : CardSoulMenu::SHOP;
  // The enum value serves as the strip's index here, so the values have to follow the order of the
  // tabs.
  getTabMenu().setItemSelectedByIndex(static_cast<int>(tab));
  showView(tab);
  _executeNewBird(ControllerType::CARD_SOUL_CONTROLLER);
}

bool CardSoulBaseView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  // Checked against the tabs really added: with three of them, index 3 stops here though kTabs has
  // an entry for it.
  if (index < 0 || index >= static_cast<int>(getMenuArray().size())) return true;
  return showView(kTabs[index]);
}

void CardSoulBaseView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  if (auto* page = _page.get()) page->onHelpHandler();
}

bool CardSoulBaseView::showView(CardSoulMenu tab) {
  auto* host = _host.get();
  if (!host) return false;
  // On first entry the host already names this tab, but there is no page yet; without the second
  // test nothing would be built.
  if (tab == host->getCurViewIndex() && _page) return false;
  auto page = makePage(tab);
  if (!page) {
    base::log::warning("The card-soul screen has no page {}", static_cast<int>(tab));
    return false;
  }
  setTitleTextureName(tab == CardSoulMenu::CARD_REBORN ? "#reborn_title.png" : "#soul_title.png");
  // The old page goes only once the new one exists, so a tab without a page leaves the screen as
  // it was.
  if (auto* old = _page.get()) old->removeFromParent();
  page->setDelegate(_host);
  // The local pointer keeps the page alive until addChild takes it over.
  _page = page.get();
  (page->coversScreen() ? getNodeContainer() : getListContainer()).addChild(page);
  host->setCurViewIndex(tab);
  gameData().pushViewType(ViewType::lianhun, {.value = static_cast<int>(tab)});
  showShopMenuTips(tab);
  return true;
}

// The other tabs' selections go; each page starts from what the model still holds.
std::shared_ptr<CardSoulPage> CardSoulBaseView::makePage(CardSoulMenu tab) {
  CardSoul& soul = cardSoul();
  const engine::Size canvas = getCanvasContentSize();
  switch (tab) {
    case CardSoulMenu::REFINE_CARD:
      // The tab's own selection is left alone, so cards just picked are still there when the host
      // rebuilds this screen.
      soul.resetChipRefineData();
      soul.resetCardRebornData();
      setHelpEnabled(true);
      return engine::make<CardSoulRefineCardView>(engine::screenSize());
    case CardSoulMenu::REFINE_CARD_CHIP:
      soul.resetCardRefineData();
      soul.resetCardRebornData();
      setHelpEnabled(true);
      return engine::make<CardSoulRefineChipView>(engine::screenSize());
    case CardSoulMenu::SHOP:
      soul.resetChipRefineData();
      soul.resetCardRefineData();
      soul.resetCardRebornData();
      setHelpEnabled(false);
      if (storePage()) return storePage()(canvas);
      return engine::make<CardSoulPage>("CardSoulShopView");
    case CardSoulMenu::CARD_REBORN:
      // Returns before the resets, so a refused tab costs no selection.
      if (Localization::getLanguageType() == LanguageType::JPN) return nullptr;
      soul.resetCardRefineData();
      soul.resetChipRefineData();
      setHelpEnabled(true);
      return engine::make<CardRebornView>(engine::screenSize());
    default: return nullptr;
  }
}

void CardSoulBaseView::showShopMenuTips(CardSoulMenu tab) {
  // The store's tip is refreshed only while another tab is on show.
  if (tab == CardSoulMenu::SHOP) return;
  setMenuItemTip(static_cast<int>(CardSoulMenu::SHOP), Shop::Instance().getTipsFlag(ShopCurViewType::Soul));
}

}  // namespace client
