/*
 * Shows the player's VIP progress in a header and, beneath it, a horizontal pager with a page for
 * each row of the level table. The first entry builds the header and then the pager, which takes
 * the room left over. Arrows and drags both end in turnTo, which keeps the page in range, starts
 * the glide and renews the caption. A page's buy button arrives through the delegate at
 * buyVipGift, which checks the bags, asks the model and raises a mask; the reply reaches onBought,
 * which tells the player the outcome and lifts the mask.
 */
#include "client/view/activity/ActivityVipInfoView.h"

#include <algorithm>
#include <cmath>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/FullBags.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/vip.pb.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr float kDesignWidth = 640;
constexpr int kPagerPriority = -200;
// Far ahead of the pager, its watcher and the icons, so the mask comes before them all while a
// purchase is pending.
constexpr int kMaskPriority = -1000;
constexpr float kPageTurn = 25;
constexpr double kFirstGlide = 0.1;
constexpr double kTurnGlide = 0.3;
constexpr double kPageLock = 1;
constexpr double kMaskSeconds = 6;
constexpr float kBadgeScale = 0.9f;
constexpr float kCaptionGap = 10;
constexpr float kBackMargin = 8;

VipPacks& vipPacks() { return Activity::Instance().vipPacks(); }

int levelCount() { return static_cast<int>(AllConfig::vipinitdata().size()); }

// Experience at which a level begins. Rows are keyed one above the level, and a level without a
// row counts as 0, which progressFor relies on.
int experienceOf(int level) {
  const auto* row = AllConfig::vipinitdata().find(level + 1);
  return row ? row->vip_exp() : 0;
}

}  // namespace

ActivityVipInfoView::ActivityVipInfoView(ActMenu menu) : ActivityTab(menu, "ActivityVipInfoView") {
  LayoutBinding binding(*this, "ActivityVipInfoViewCCB");
  // Takes two of the layout's sprites that the view never uses afterwards; both outlets can share
  // it for that reason.
  Node* unusedSprite = nullptr;
  binding.outlet("node_info1", _header)
      .outlet("node_listContainer", _listArea)
      .outlet("node_progress", _progressArea)
      .outlet("node_viprank", _rank)
      .outlet("node_cahrgeTip", _chargeTip)
      .outlet("label_tip1", _tip1)
      .outlet("label_tip2", _tip2)
      .outlet("label_tip3", _tip3)
      .outlet("label_nextLevel", _nextLevel)
      .outlet("label_maxLevelTip", _maxLevelTip)
      .outlet("sprite_money", unusedSprite)
      .outlet("sprite_vip2", unusedSprite)
      .outlet("sprite_vip3", _captionVip)
      .outlet("sprite_vipLevel", _caption)
      .outlet("sprite_fuli", _captionFuli)
      .on("chargeCallback",
          [] {
            _playSnd(SFX_CLICK);
            ActivityHall::goToShopPayView();
          })
      .on("preInfoCallback", [this] { turnBy(-1); })
      .on("nextInfoCallback", [this] { turnBy(1); });
  addChild(Layouts::Instance().load("ActivityVipInfoView.ccbi", binding.requireEveryOutlet()));
}

void ActivityVipInfoView::onEnter() {
  ActivityTab::onEnter();
  // The building is done once: a second entry would add another header and pager and listen to the
  // model twice. It waits for entry because stripHeight needs the delegate, which can be set only
  // after construction.
  if (std::exchange(_isInitialised, true)) return;
  init();
}

void ActivityVipInfoView::init() {
  listen(vipPacks().bought(), &ActivityVipInfoView::onBought);
  // Must come before the pager, whose top edge is the header's foot.
  buildHeader();
  buildPager();
}

// The share of the way from this level's threshold to the next. With thresholds 100 and 300 and
// 151 experience, 100 * 51 / 200 + 0.5 is 26.0, so the bar shows 26.
int ActivityVipInfoView::progressFor(int level, int experience) {
  if (level >= kHighestLevel) return 100;
  const int from = experienceOf(level);
  const int to = experienceOf(level + 1);
  // Also covers a next level without a row, whose threshold reads as 0, and keeps the divisor
  // below above zero.
  if (from >= to) return 100;
  return static_cast<int>(std::floor(100.0 * (experience - from) / (to - from) + 0.5));
}

void ActivityVipInfoView::buildHeader() {
  const float top = screenSize().height - stripHeight();
  _header->setPosition({screenSize().width / 2, top});

  // The way back sits at the right edge of the design width, just under the strip.
  auto* back = addChild(make<Button>(SpriteFrame("#playstates-image-fanhui.png"),
                                     SpriteFrame("#playstates-image-fanhui1.png")));
  back->setName("vipInfoBack");
  back->setAnchor({1, 1});
  back->setPosition({(screenSize().width + kDesignWidth) / 2 - kBackMargin, top - kBackMargin});
  back->tapped.connect(this, [](Button&) {
    _playSnd(SFX_CLICK);
    ActivityHall::goBackView();
  });

  const int level = player().getVipLevel();
  const int experience = player().getVipExp();
  _percent = progressFor(level, experience);
  auto* ground = _progressArea->add<Sprite>(SpriteFrame("#vip_progress_bg.png"));
  ground->setPosition(_progressArea->size().center());
  auto* bar = _progressArea->add<ProgressTimer>(SpriteFrame("#vip_progress_fg.png"));
  bar->setName("vipInfoProgress");
  bar->setPosition(_progressArea->size().center());
  bar->setPercentage(static_cast<float>(_percent));

  auto* badge = _rank->add<Node>();
  badge->setScale(kBadgeScale);
  badge->setPosition(_rank->size().center());
  auto* word = badge->add<Sprite>(SpriteFrame("#vip_icon.png"));
  // Word and number are set off about the badge's origin: a word 80 wide is centred at -20 and the
  // number at 40.
  word->setPositionX(-word->size().width / 4);
  auto* number = badge->add<Sprite>(SpriteFrame("#vip_level_" + std::to_string(level) + ".png"));
  number->setPositionX(word->size().width / 2);

  const bool isHighest = level >= kHighestLevel;
  _chargeTip->setVisible(!isHighest);
  _maxLevelTip->setVisible(isHighest);
  // At the highest level there is no next threshold to name, so the charge texts stay unfilled and
  // hidden.
  if (isHighest) {
    _maxLevelTip->setText(_tr("vip_level_is_max"));
    return;
  }
  _tip1->setText(_tr("vip_charge_again"));
  // What is still lacking, not the threshold itself: 300 for the next level less 151 held gives
  // 149.
  _tip2->setText(std::to_string(experienceOf(level + 1) - experience));
  _tip3->setText(_tr("vip_will_levelup_to"));
  _nextLevel->setText(std::to_string(level + 1));
}

void ActivityVipInfoView::buildPager() {
  const float bottom = footHeight();
  const float top = _header->position().y - _header->size().height;
  const Size area{kDesignWidth, top - bottom};
  _listArea->setSize(area);
  _listArea->setPosition({(screenSize().width - area.width) / 2, bottom});
  // Needed before the source is set and before turnTo, as both use the count.
  _pageCount = levelCount();

  _pager = _listArea->add<TableView>(area, Direction::Horizontal);
  _pager->setName("vipInfoPager");
  _pager->setBounce(false);
  _pager->setTouchPriority(kPagerPriority);
  _pager->setSource(this, {.count = [this] { return _pageCount; },
                           .cellSize = area,
                           .fill =
                               [this, area](TableCell& cell, int index) {
                                 auto* shown = cell.childByName("vipInfoPage");
                                 auto* page = dynamic_cast<ActivityVipInfoItem*>(shown);
                                 if (!page || page->page() != index) {
                                   cell.removeAllChildren();
                                   page = cell.add<ActivityVipInfoItem>(area, index);
                                   page->setName("vipInfoPage");
                                   page->setDelegate(this);
                                 }
                                 cell.setName("vipInfoPage" + std::to_string(index));
                                 page->setVipLevel(AllConfig::vipinitdata().at(index + 1).vip_level());
                               }});
  _pager->dragBegan.connect(this, [this] { _dragStartX = _pager->offset().x; });
  _pager->dragEnded.connect(this, [this] {
    // Turning forward lowers the offset. From page 3 at -1920, a drag ending at -1890 has moved
    // 30, more than 25, and goes to page 2; one ending at -1900 has moved 20 and glides back to
    // page 3.
    const float moved = _pager->offset().x - _dragStartX;
    int index = _pageIndex;
    if (moved > kPageTurn) --index;
    if (moved < -kPageTurn) ++index;
    turnTo(index, kTurnGlide);
  });
  // Every touch is noted before the pages' icons see it, and passed on.
  watchTouches(*this, kPagerPriority - 1,
               [this](const Touch& touch) { _isValidTouch = isHit(*_listArea, touch.location); });

  // The player's level serves directly as the page index, since the row for level 0 comes first.
  turnTo(player().getVipLevel(), kFirstGlide);
}

// Null before the pager exists or when the table has no cell for the index, so callers must check.
ActivityVipInfoItem* ActivityVipInfoView::page(int index) const {
  TableCell* cell = _pager ? _pager->cellAt(index) : nullptr;
  return cell ? dynamic_cast<ActivityVipInfoItem*>(cell->childByName("vipInfoPage")) : nullptr;
}

void ActivityVipInfoView::turnTo(int index, double seconds) {
  // The inner max keeps the upper bound at 0 for an empty table; std::clamp requires bounds in
  // order.
  _pageIndex = std::clamp(index, 0, std::max(_pageCount - 1, 0));
  _pager->glideTo({-_pageIndex * _listArea->size().width, 0}, seconds);
  // Follows the new index at once, without waiting for the glide to end.
  showCaption();
}

// The number's picture differs in width from level to level, so its neighbours are placed again
// each time. For a number 40 wide they begin 25 from its middle, which leaves 5 on either side.
void ActivityVipInfoView::showCaption() {
  _caption->setFrame(SpriteFrame("#vip_lv_" + std::to_string(_pageIndex) + ".png"));
  const float apart = (_caption->size().width + kCaptionGap) / 2;
  const float middle = _caption->position().x;
  _captionVip->setPositionX(middle - apart - _captionVip->size().width / 2);
  _captionFuli->setPositionX(middle + apart + _captionFuli->size().width / 2);
}

void ActivityVipInfoView::turnBy(int step) {
  // A press within a second of the last is dropped without a sound. Drags go straight to turnTo
  // and are not held back. At either end the index stays put, but the press still starts the lock.
  if (_isPageLocked) return;
  _playSnd(SFX_CLICK);
  // The pager builds the page as it glides into view.
  turnTo(_pageIndex + step, kTurnGlide);
  _isPageLocked = true;
  _lockTimer = scheduler().after(kPageLock, {this, [this](double) { _isPageLocked = false; }});
}

void ActivityVipInfoView::buyVipGift(int pageIndex, int vipLevel, const RewardList& pack) {
  // The pack is looked through in its own order: the first thing without room names the bag.
  if (const auto bag = firstFullBagInOrder(pack)) return offerToTidy(*bag);
  // Kept for the reply, which is answered by rebuilding this page and not whichever one is then in
  // view.
  _buyingPage = pageIndex;
  vipPacks().buyVipGift(vipLevel);
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  // Lifted by the model's clock, so that it goes even when no reply and no screen is left.
  _maskTimer.cancel();
  // The closure holds its own copy of the mask's handle instead of the view, which may be gone
  // after the six seconds.
  _maskTimer =
      scheduler().after(kMaskSeconds, {&vipPacks(), [mask = _mask](double) mutable { mask.remove(); }});
}

// The timer is cancelled along with the mask, as it has nothing left to lift once the reply is in.
void ActivityVipInfoView::lift() {
  _maskTimer.cancel();
  _mask.remove();
}

// No case returns early: every reply, good or bad, must reach lift, or the mask would stay up
// until its timer ends.
void ActivityVipInfoView::onBought(const VipPacks::Reply& reply) {
  using Reply = VipPacks::Reply;
  switch (reply.error()) {
    case Reply::NO_ERROR_CODE: {
      const GainedItems& gains = vipPacks().lastGains();
      prompts().floatGains(gains);
      // The level has not changed, so setVipLevel would skip the page; rebuild reads the purchase
      // record again and settles the buy button anew.
      if (ActivityVipInfoItem* bought = page(_buyingPage)) bought->rebuild();
      break;
    }
    case Reply::NEED_VIP_LEVEL: prompts().toast(_tr("vip_poor_level")); break;
    case Reply::HAS_BUYED_GIFT: prompts().toast(_tr("has buy,no need buy again")); break;
    case Reply::NEED_MORE_MONEY: gameData().notifyForPoorMoney(); break;
    default: prompts().toast(_tr("system error")); break;
  }
  lift();
}

}  // namespace client
