#pragma once

#include <optional>

#include "client/model/item/ItemLists.h"
#include "client/view/activity/ActivityTab.h"
#include "schema/Messages.h"

namespace engine {
class Label;
}

namespace client {

class CardListPop;

// The general replacement's tab: a general to give up, one of its group to gain, the price in gold and the
// rules. The picker chooses both, and shows every general of the event.
class CardReplace : public ActivityTab {
public:
  explicit CardReplace(ActMenu menu = ActMenu::CARD_REPLACE);

  void onSelectSrcCard();
  void onSelectDstCard();
  void onCardDetail();
  void onStartExchange();

  const CardPtr& source() const { return _source; }
  const CardPtr& target() const { return _target; }
  std::optional<int64_t> price() const { return _price; }

protected:
  void onEnter() override;

private:
  void chooseSource(const CardPtr& card);
  void chooseTarget(const CardPtr& card);
  void onExchanged(const proto::ReqExchangeActivityCardResult& reply);
  void clearChoice();
  void showFace(engine::Node& slot, int configId);

  engine::Node* _body = nullptr;
  engine::Node* _src = nullptr;
  engine::Node* _dst = nullptr;
  engine::Label* _preRule = nullptr;
  engine::Label* _rule = nullptr;
  engine::Label* _preCost = nullptr;
  engine::Label* _cost = nullptr;
  CardPtr _source;
  CardPtr _target;
  std::optional<int64_t> _price;
};

}  // namespace client
