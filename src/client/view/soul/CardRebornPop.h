#pragma once

#include "base/Weak.h"
#include "client/model/item/ItemLists.h"
#include "client/model/item/Reward.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/Mask.h"
#include "protocol/soul.pb.h"

namespace engine {
class Label;
class Sprite;
class ScrollView;
}  // namespace engine

namespace client {

class CardRebornView;

// What a rebirth of the card yields, ten to a page, with the price; its button sends the rebirth. It lies
// on the screen, so it leaves with the rebirth page.
class CardRebornPop : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  // Above the screen's roof and pages.
  static constexpr int kOrder = 200;
  static constexpr int kPerPage = 10;
  static constexpr int kPerRow = 5;

  CardRebornPop(CardPtr card, base::Weak<CardRebornView> page, int priority = PRIORITY);

  void closeCallback();
  void rebornCallback();

  const RewardList& materials() const { return _materials; }
  int pageCount() const;

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showRebornBonus();
  void onReborn(const proto::SmeltCardResult& reply);
  void showTip(engine::Node& icon, int configId);
  void addMaskLayer();
  void removeMaskLayer();

  CardPtr _card;
  base::Weak<CardRebornView> _page;
  RewardList _materials;
  int _currencyType = 0;
  int64_t _price = 0;
  bool _changed = false;
  bool _tapped = false;
  Mask::Handle _mask;
  engine::Timer _maskTimer;
  engine::Node* _list = nullptr;
  engine::Label *_title = nullptr, *_preCost = nullptr, *_cost = nullptr;
  engine::Sprite *_money = nullptr, *_coin = nullptr, *_arrowLeft = nullptr, *_arrowRight = nullptr;
};

}  // namespace client
