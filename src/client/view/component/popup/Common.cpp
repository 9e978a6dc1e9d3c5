/*
 * Opens the dialogs for a lacking item or lacking money. The fast-buy calls look the item up in
 * the shop and hand it to QuickPurchase, and Jump4AddMoney builds a message box that leads to the
 * recharge page.
 */
#include "client/view/component/popup/Common.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/popup/MessageBox.h"
#include "client/view/component/popup/QuickPurchase.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"

namespace client::Common {
using namespace engine;
namespace {

constexpr char kOfferSheet[] = "img/common/pop.plist";
constexpr int kOfferPriority = -1000;
constexpr float kOfferFontSize = 24;
constexpr Vec2 kOfferTextLift{0, 30};

void goRecharging(MessageBox& offer) {
  offer.close();
  navigator().go(route::Shop{ShopCurViewType::PAY});
}

}  // namespace

void CommonFastBuy(int configId) {
  auto item = Shop::Instance().getShopItemByConfigId(ShopCurViewType::DianCang, configId);
  // An id that the store does not list ends in a toast, and no dialog opens.
  if (!item) return prompts().toast(_tr("no such item"));
  QuickPurchase::open(std::move(item));
}

void CommonFastBuySpirit() { CommonFastBuy(ShopItem::Spirit); }

void CommonFastBuyToken() { CommonFastBuy(ShopItem::Token); }

MessageBox& Jump4AddMoney() {
  // The sheet is loaded before the paper asks for its frame, and it stays loaded until the box's
  // leave event removes it.
  FrameCache::Instance().addSheet(kOfferSheet);
  const auto paper = make<Sprite>("#bg_3.png");
  paper->setAnchor(anchor::kBottomLeft);
  paper->add<Label>(_tr("money_limit_ask"), kOfferFontSize, colors::kBlack)
      ->setPosition(paper->size().center() + kOfferTextLift);

  // Each handler is paired with the paper, which is also the node the box shows.
  MessageBox::Events events{
      .event_MB_OK = {paper.get(), goRecharging},
      .event_NOMB_LEAVE = {paper.get(), [] { FrameCache::Instance().removeSheet(kOfferSheet); }}};
  return MessageBox::showPannel1(paper, std::move(events), kOfferPriority);
}

}  // namespace client::Common
