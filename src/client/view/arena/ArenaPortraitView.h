#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace client {

class BattleCard;

// One of the opponent's cards as a tall portrait: the general's picture cut to a strip, the grade's
// border, the troop's icon and the name written downwards. Without a card it is the plain border.
class ArenaPortraitView : public engine::Node {
public:
  ArenaPortraitView();

  void setCard(std::shared_ptr<BattleCard> card);
  const std::shared_ptr<BattleCard>& getCard() const { return _card; }
  engine::Size getContentSize() const;

  // The name, one whole character to a line: cut by bytes, a character of another length would be split.
  static std::string verticalName(const std::string& name);

private:
  void build();

  std::shared_ptr<BattleCard> _card;
  bool _isBuilt = false;
  engine::Node* _border = nullptr;
};

}  // namespace client
