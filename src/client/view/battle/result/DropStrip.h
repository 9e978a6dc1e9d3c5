#pragma once

#include "client/model/battle/result/FightDrops.h"
#include "engine/widget/TableView.h"

namespace client {

// The row of a fight's drops. A tap on one shows what it is.
class DropStrip : public engine::TableView {
public:
  DropStrip();

  void show(std::vector<FightDrops::Drop> drops);
  // Null while the first drop is out of view.
  engine::Node* firstIcon() const;

private:
  void fillCell(engine::TableCell& cell, int index) const;

  std::vector<FightDrops::Drop> _drops;
};

}  // namespace client
