/*
 * Shows one row for another store, with its picture, text and an entry button, and passes a tap on
 * to the shop view. setData only stores the entry, so updateInfos has to follow before the row
 * shows it.
 */
#include "client/view/shop/ShopTypeItem.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/view/shop/ShopBaseView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

struct Looks {
  ShopCurViewType store;
  const char* picture;
  const char* text;
};

// Each store that can appear as a row needs an entry here, since updateInfos finds its picture and
// text by the store type.
constexpr Looks kLooks[] = {{ShopCurViewType::JingJiChang, "shop_jingjichang.png", "shop_jingjichang"},
                            {ShopCurViewType::GongHui, "shop_gonghui.png", "shop_gonghui"},
                            {ShopCurViewType::Bable, "shop_bable.png", "shop_bable"},
                            {ShopCurViewType::Soul, "shop_soul.png", "shop_soul"}};

}  // namespace

ShopTypeItem::ShopTypeItem() : Node(kSize) {
  LayoutBinding binding(*this, "ShopTypeItemCCB");
  binding.outlet("sprite_icon", _icon)
      .outlet("label_shopInfo", _info)
      .outlet("bn_goto", _goto)
      .on("onShopGoto", this, &ShopTypeItem::gotoOtherShop);
  addChild(Layouts::Instance().load("ShopTypeItem.ccbi", binding.requireEveryOutlet()));
  // Needs _goto, which is bound by the load above.
  setPriority(_priority);
}

void ShopTypeItem::setData(const OtherShopEntry& entry) {
  _shopType = entry.shopType;
  _canEntry = entry.canEntry;
}

void ShopTypeItem::setPriority(int priority) {
  _priority = priority;
  _goto->setTouchPriority(priority);
}

void ShopTypeItem::updateInfos() {
  const Looks* looks = std::ranges::find(kLooks, _shopType, &Looks::store);
  // A store without an entry leaves the row as it was, the button's state included.
  if (looks == std::end(kLooks)) return;
  _icon->setFrame(FrameCache::Instance().frame(looks->picture));
  _info->setText(_tr(looks->text));
  // _canEntry takes effect here alone; the tap handler does not look at it again.
  _goto->setEnabled(_canEntry);
}

void ShopTypeItem::gotoOtherShop() {
  _playSnd(SFX_CLICK);
  if (ShopBaseView* view = _delegate.get()) view->gotoOtherShop(_shopType);
}

}  // namespace client
