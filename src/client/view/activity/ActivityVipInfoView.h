#pragma once

#include "base/Weak.h"
#include "client/model/activity/VipPacks.h"
#include "client/view/activity/ActivityTab.h"
#include "client/view/activity/ActivityVipInfoItem.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
class Sprite;
class TableView;
}  // namespace engine

namespace client {

// The VIP levels one page each, opened on the player's own, with the way to the next level above them.
class ActivityVipInfoView : public ActivityTab, public VipInfoPageDelegate {
public:
  static constexpr int kHighestLevel = 12;

  explicit ActivityVipInfoView(ActMenu menu = ActMenu::VIP_PRIVILEGE);

  void buyVipGift(int page, int vipLevel, const RewardList& pack) override;
  bool getIsValidTouch() const override { return _isValidTouch; }

  int pageIndex() const { return _pageIndex; }
  int pageCount() const { return _pageCount; }
  // The bar's percentage; -1 before the header is built.
  int progressPercent() const { return _percent; }
  ActivityVipInfoItem* page(int index) const;
  bool isMasked() const { return _mask.isShown(); }

  // Worked out as the bar shows it: to the nearest whole number, halves up.
  static int progressFor(int level, int experience);

protected:
  void onEnter() override;

private:
  void init();
  void buildHeader();
  void buildPager();
  void turnTo(int index, double seconds);
  void showCaption();
  void turnBy(int step);
  void onBought(const VipPacks::Reply& reply);
  void lift();

  engine::Node* _header = nullptr;
  engine::Node* _listArea = nullptr;
  engine::Node* _progressArea = nullptr;
  engine::Node* _rank = nullptr;
  engine::Node* _chargeTip = nullptr;
  engine::Label* _tip1 = nullptr;
  engine::Label* _tip2 = nullptr;
  engine::Label* _tip3 = nullptr;
  engine::Label* _nextLevel = nullptr;
  engine::Label* _maxLevelTip = nullptr;
  engine::Sprite* _caption = nullptr;
  engine::Sprite* _captionVip = nullptr;
  engine::Sprite* _captionFuli = nullptr;
  engine::TableView* _pager = nullptr;
  Mask::Handle _mask;
  engine::Scheduler::Timer _maskTimer;
  engine::Scheduler::Timer _lockTimer;
  float _dragStartX = 0;
  int _pageIndex = 0;
  int _pageCount = 0;
  int _buyingPage = -1;
  int _percent = -1;
  bool _isPageLocked = false;
  bool _isValidTouch = false;
  bool _isInitialised = false;
};

}  // namespace client
