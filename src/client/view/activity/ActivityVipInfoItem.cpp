/*
 * Builds one page of the VIP pager: what a level grants and the pack it sells. The constructor
 * binds the layout and moves its content into a vertical scroll. Both setVipLevel and rebuild lead
 * to build, which fills the banner, text, icons and prices from the level's configuration row and
 * then calls stack, since the sections are placed by the heights the earlier steps gave them. The
 * pack kept by build serves the buy button, which passes it to the delegate, and the touch
 * handler, which finds a reward by its icon's index.
 */
#include "client/view/activity/ActivityVipInfoItem.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/hub/Drops.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/vip.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kDescFont = 22;
constexpr uint32_t kDescColour = 5053186;
constexpr float kStrikeMargin = 6;
constexpr float kSectionGap = 12;
constexpr float kHeadHeight = 44;
constexpr float kBuyRowHeight = 70;
constexpr float kInnerGap = 10;
constexpr float kFrameMargin = 8;
// Runs after the touch watcher at -201 and the pager at -200, so getIsValidTouch already speaks of
// the present touch when an icon asks.
constexpr int kIconPriority = -199;

}  // namespace

// Sets up the frame and the scroll only; the level's content waits for setVipLevel. The page
// number is fixed here for good, so the pager replaces a page rather than renumber it.
ActivityVipInfoItem::ActivityVipInfoItem(Size size, int page) : BaseView("vipInfoPage"), _page(page) {
  LayoutBinding binding(*this, "ActivityVipInfoItemCCB");
  binding.outlet("node_all", _all)
      .outlet("node_ttf", _ttf)
      .outlet("node_baner", _banner)
      .outlet("node_ttfHead", _ttfHead)
      .outlet("node_desc", _desc)
      .outlet("node_gift", _gift)
      .outlet("node_giftHead", _giftHead)
      .outlet("node_giftContainer", _giftContainer)
      .outlet("node_buy", _buyRow)
      .outlet("sprite9_ttfBg", _ttfBg)
      .outlet("sprite9_giftBg", _giftBg)
      .outlet("sprite9_frame", _frame)
      .outlet("label_infoTitle", _infoTitle)
      .outlet("label_giftTitle", _giftTitle)
      .outlet("label_ttfVip", _ttfVip)
      .outlet("label_giftVip", _giftVip)
      .outlet("label_oldPrice", _oldPrice)
      .outlet("label_newPrice", _newPrice)
      .outlet("sprite_money1", _money1)
      .outlet("sprite_money2", _money2)
      .outlet("sprite_del", _strike)
      .outlet("bn_buy", _buy)
      .on("buyCallback", [this] {
        _playSnd(SFX_CLICK);
        if (VipInfoPageDelegate* screen = getDelegate()) screen->buyVipGift(_page, _vipLevel, _pack);
      });
  Node* root = addChild(Layouts::Instance().load("ActivityVipInfoItem.ccbi", binding.requireEveryOutlet()));
  setSize(size);
  root->setSize(size);
  // Sized before the window below, which takes its height from the frame: a page 700 high gives a
  // frame of 684 and a window of 668.
  _frame->setSize({size.width - 2 * kFrameMargin, size.height - 2 * kFrameMargin});
  _frame->setPosition(size.center());

  // The sections scroll inside the frame, clipped by it.
  const Size window{_all->size().width, _frame->size().height - 2 * kFrameMargin};
  _scroll = root->add<ScrollView>(window, Direction::Vertical, _all->detach());
  _scroll->setName("vipInfoScroll");
  _scroll->setPosition({(size.width - window.width) / 2, (size.height - window.height) / 2});

  _infoTitle->setText(_tr("vip_privilege"));
  _giftTitle->setText(_tr("vip_gift"));
  listenToTouches(*_giftContainer, {.priority = kIconPriority, .began = [this](const Touch& touch) {
                                      onTouchBegan(touch);
                                      // The touch is left unclaimed, so that one starting on an
                                      // icon can still scroll the page or turn the pager.
                                      return false;
                                    }});
}

void ActivityVipInfoItem::setVipLevel(int vipLevel) {
  // The level starts at -1, so the first call builds even for level 0. Later calls with the same
  // level cost nothing, which lets the pager call this each time it fills a cell.
  if (vipLevel == _vipLevel) return;
  _vipLevel = vipLevel;
  build();
}

// The page stays scrolled where the player left it, with its buy button in view.
void ActivityVipInfoItem::rebuild() {
  // Read before build, because stack sets the scroll's container size anew.
  const Vec2 offset = _scroll->offset();
  build();
  _scroll->setOffset(offset);
}

// Reads the button's state, so the answer is as old as the last build.
bool ActivityVipInfoItem::canBuy() const { return _buy->isEnabled(); }

// Counts from 0 in pack order and relies on the names given in showPack; the two must change
// together.
Node* ActivityVipInfoItem::icon(int i) const {
  return _giftContainer->childByName("vipPackIcon" + std::to_string(i));
}

void ActivityVipInfoItem::build() {
  // Rows are keyed one above the level: level 0 is row 1, level 3 is row 4.
  const auto& row = AllConfig::vipinitdata().at(_vipLevel + 1);
  _banner->removeAllChildren();
  _banner->add<Sprite>("activity/act_vip" + std::to_string(_vipLevel) + ".png")
      ->setPosition(_banner->size().center());
  _ttfVip->setText(std::to_string(_vipLevel));
  _giftVip->setText(std::to_string(_vipLevel));
  showDesc(row.directions());
  _pack = row.vip_gift() > 0 ? getAllItemsOfDrop(row.vip_gift()) : RewardList{};
  showPack();
  showPrices(row.vip_gift_original(), row.vip_gift_price());
  // A level without a pack has nothing to price: its gift section keeps only the disabled button.
  for (Node* price : std::initializer_list<Node*>{_oldPrice, _newPrice, _money1, _money2, _strike})
    price->setVisible(!_pack.empty());
  // Three conditions: there is a pack, the player has reached this level, and the pack is not yet
  // bought. A player at level 3 can buy on page 2 once, but not on page 4.
  _buy->setEnabled(!_pack.empty() && _vipLevel <= player().getVipLevel() &&
                   !player().getVipBuyRecord(_vipLevel));
  stack();
}

void ActivityVipInfoItem::showDesc(const std::string& directions) {
  _desc->removeAllChildren();
  // A wrapped line starts under the text after a list number.
  const float indent = Label::measure("1.", kDescFont).width;
  // Only the width is given; the height comes from the laid-out text and is copied to the
  // container, from which stack reads it.
  auto* text = _desc->add<RichText>(directions, Size{_desc->size().width, 0}, kDescFont, kDescColour, indent);
  text->setName("vipInfoDesc");
  _desc->setSize({_desc->size().width, text->size().height});
  text->setPosition(0, 0);
}

// Fills rows from the top left, five to a row, with y counted up from the foot. Seven rewards make
// (7 + 4) / 5 = 2 rows in a container 515 by 200; reward 6 falls in row 1, column 1, centred at
// 152.5, 47.5. An empty pack gives height 0.
void ActivityVipInfoItem::showPack() {
  _giftContainer->removeAllChildren();
  const int rows = (static_cast<int>(_pack.size()) + kColumns - 1) / kColumns;
  const float width = kColumns * kIconSide + (kColumns - 1) * kIconGap;
  const float height = rows > 0 ? rows * kIconSide + (rows - 1) * kIconGap : 0;
  _giftContainer->setSize({width, height});
  for (int i = 0; i < std::ssize(_pack); ++i) {
    const Reward& reward = _pack[i];
    auto* icon = _giftContainer->add<DropItemView>(reward.configId, reward.count, reward.type);
    icon->setName("vipPackIcon" + std::to_string(i));
    const int row = i / kColumns;
    const int column = i % kColumns;
    // Brings each icon to the same width whatever its own; the lower bound of 1 prevents a
    // division by zero.
    icon->setScale(kIconSide / std::max(icon->size().width, 1.0f));
    icon->setPosition({column * (kIconSide + kIconGap) + kIconSide / 2,
                       height - row * (kIconSide + kIconGap) - kIconSide / 2});
  }
}

// Lays out price, coin, price, coin from left to right, each placed from the one before, so the
// texts must be set first. With the old price at 100 and 60 wide, a coin 30 wide is centred at 100
// + 60 + 15 + 4 = 179, and the new price starts at 179 + 15 + 24 = 218.
void ActivityVipInfoItem::showPrices(int oldPrice, int newPrice) {
  _oldPrice->setText(_tr("old_price_%{num}", {{"num", oldPrice}}));
  _newPrice->setText(_tr("new_price_%{num}", {{"num", newPrice}}));
  const float oldWidth = _oldPrice->size().width * _oldPrice->scaleX();
  _money1->setPositionX(_oldPrice->position().x + oldWidth + _money1->size().width * _money1->scaleX() / 2 +
                        4);
  _newPrice->setPositionX(_money1->position().x + _money1->size().width * _money1->scaleX() / 2 + 24);
  const float newWidth = _newPrice->size().width * _newPrice->scaleX();
  _money2->setPositionX(_newPrice->position().x + newWidth + _money2->size().width * _money2->scaleX() / 2 +
                        4);
  // The strike runs over the former price and a little past both its ends.
  _strike->setPositionX(_oldPrice->position().x - kStrikeMargin / 2);
  if (_strike->size().width < oldWidth + kStrikeMargin)
    _strike->setScaleX((oldWidth + kStrikeMargin) / _strike->size().width);
}

// Banner, privileges and pack, from the top down; the column is as tall as they are.
void ActivityVipInfoItem::stack() {
  // Positions count up from the foot, so the gift section lies at 0. With a banner of 120, text of
  // 100 and icons of 200, the sections are 164 and 344 high and the total is 652; the privileges
  // start at 356 and the banner at 532.
  const float width = _all->size().width;
  const float ttfHeight = kHeadHeight + _desc->size().height + 2 * kInnerGap;
  // The three gaps lie under the buy row, between it and the icons, and between the icons and the
  // head.
  const float giftHeight = kHeadHeight + _giftContainer->size().height + kBuyRowHeight + 3 * kInnerGap;
  const float total = _banner->size().height + ttfHeight + giftHeight + 2 * kSectionGap;

  _gift->setSize({width, giftHeight});
  _gift->setPosition(0, 0);
  _giftBg->setSize(_gift->size());
  _giftHead->setPosition(0, giftHeight);
  _buyRow->setPosition(0, kInnerGap);
  _giftContainer->setPosition((width - _giftContainer->size().width) / 2, kBuyRowHeight + 2 * kInnerGap);

  _ttf->setSize({width, ttfHeight});
  _ttf->setPosition(0, giftHeight + kSectionGap);
  _ttfBg->setSize(_ttf->size());
  _ttfHead->setPosition(0, ttfHeight);
  _desc->setPosition(_desc->position().x, kInnerGap);

  _banner->setPosition(0, total - _banner->size().height);
  _scroll->setContainerSize({width, total});
}

void ActivityVipInfoItem::onTouchBegan(const Touch& touch) {
  const VipInfoPageDelegate* screen = getDelegate();
  // Without a delegate, or when the touch began outside the pager, no tip is shown, even if an
  // icon's bounds contain the point.
  if (!screen || !screen->getIsValidTouch()) return;
  for (int i = 0; i < std::ssize(_pack); ++i) {
    Node* shown = icon(i);
    if (shown && isHit(*shown, touch.location)) return TipsInfo::showTip(shown, _pack[i].configId);
  }
}

}  // namespace client
