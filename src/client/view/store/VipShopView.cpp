/*
 * Wraps the VIP store page in a framed screen with one tab: the constructor sets the frame's
 * looks, and the first enter adds the page and hands it the host.
 */
#include "client/view/store/VipShopView.h"

#include "client/model/shop/ShopCurViewType.h"
#include "client/view/store/CardSoulShopHost.h"
#include "client/view/store/CardSoulShopView.h"
#include "engine/render/FrameCache.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "cardSoul/cardSoul.plist";

}  // namespace

VipShopView::VipShopView(base::Weak<CardSoulShopHost> host)
    : ViewWithEave("VipShopView"), _host(std::move(host)) {
  FrameCache::Instance().addSheet(kSheet);
  setHelpEnabled(false);
  setMenuArray({{"#bn_vip_shop0.png", "#bn_vip_shop1.png"}});
  setTitleTextureName("#vip_title.png");
}

void VipShopView::onEnter() {
  ViewWithEave::onEnter();
  // Entering again keeps the page already there. Call page() only after the first enter, as _page
  // is null until then.
  if (_page) return;
  _page = getListContainer().add<CardSoulShopView>(ShopCurViewType::VIP, _host);
}

// The one tab has nothing to switch to.
bool VipShopView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  return true;
}

}  // namespace client
