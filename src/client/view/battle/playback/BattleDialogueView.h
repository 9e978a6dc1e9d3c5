#pragma once

#include "client/view/component/BaseView.h"
#include "schema/AllConfig.h"

namespace client {

// A general's line in the middle of a battle. It dims the screen until a tap removes it.
class BattleDialogueView : public BaseView {
public:
  // Shows the line, and holds the task until the box has gone. A line without a portrait is logged and
  // skipped.
  static engine::Task<> show(const cfg::DialogueConfig& line, engine::Node& parent, int z = 0);

  BattleDialogueView(const cfg::DialogueConfig& line, const engine::NodePtr& portrait);
};

}  // namespace client
