#pragma once

#include "client/model/item/Reward.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
struct Touch;
}  // namespace engine

namespace client {

// What a privilege page asks of the screen that holds it.
class VipInfoPageDelegate {
public:
  virtual void buyVipGift(int page, int vipLevel, const RewardList& pack) = 0;
  // Whether the touch now under way began inside the pager.
  virtual bool getIsValidTouch() const = 0;

protected:
  ~VipInfoPageDelegate() = default;
};

// One VIP level's page: its banner, the privileges it grants and the gift pack it sells once.
class ActivityVipInfoItem : public BaseView, public WithDelegate<VipInfoPageDelegate> {
public:
  static constexpr int kColumns = 5;
  static constexpr float kIconSide = 95;
  static constexpr float kIconGap = 10;

  ActivityVipInfoItem(engine::Size size, int page);

  // Rebuilds the page for a level; the level it already shows changes nothing.
  void setVipLevel(int vipLevel);
  // After a purchase, when the level stays the same.
  void rebuild();

  int vipLevel() const { return _vipLevel; }
  int page() const { return _page; }
  const RewardList& pack() const { return _pack; }
  bool canBuy() const;
  engine::Node* icon(int i) const;

private:
  void build();
  void showDesc(const std::string& directions);
  void showPack();
  void showPrices(int oldPrice, int newPrice);
  void stack();
  void onTouchBegan(const engine::Touch& touch);

  int _page;
  int _vipLevel = -1;
  RewardList _pack;
  engine::ScrollView* _scroll = nullptr;
  engine::Node* _all = nullptr;
  engine::Node* _ttf = nullptr;
  engine::Node* _banner = nullptr;
  engine::Node* _ttfHead = nullptr;
  engine::Node* _desc = nullptr;
  engine::Node* _gift = nullptr;
  engine::Node* _giftHead = nullptr;
  engine::Node* _giftContainer = nullptr;
  engine::Node* _buyRow = nullptr;
  engine::Node* _ttfBg = nullptr;
  engine::Node* _giftBg = nullptr;
  engine::Node* _frame = nullptr;
  engine::Label* _infoTitle = nullptr;
  engine::Label* _giftTitle = nullptr;
  engine::Label* _ttfVip = nullptr;
  engine::Label* _giftVip = nullptr;
  engine::Label* _oldPrice = nullptr;
  engine::Label* _newPrice = nullptr;
  engine::Sprite* _money1 = nullptr;
  engine::Sprite* _money2 = nullptr;
  engine::Sprite* _strike = nullptr;
  engine::Button* _buy = nullptr;
};

}  // namespace client
