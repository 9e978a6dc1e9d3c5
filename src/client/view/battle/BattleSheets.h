#pragma once

#include <memory>
#include <string>

#include "base/Weak.h"
#include "protocol/formation_state.pb.h"
#include "schema/Messages.h"

namespace client {

class BattleResultView;
class BattleView;
struct BattleOutcome;

// Lays the views of other features over the battle screen.
class BattleSheets {
public:
  static void openFormationEditor(BattleView& screen, proto::BattleIndex slot);
  static void openFormationSwitch(BattleView& screen, proto::BattleIndex slot);

  explicit BattleSheets(BattleView& screen) : _screen(screen) {}

  // The editor, the slot list and the art of war. True when one was open.
  bool closePreviewPopups();
  // The result sheet waits unseen until it is shown.
  void prepareResult(const BattleOutcome& outcome);
  void showResult();
  void forgetResult() { _result.reset(); }
  void showStatistics(std::shared_ptr<const proto::NormalBattleResult> record);
  void showEpilogue(const std::string& text);

private:
  BattleView& _screen;
  base::Weak<BattleResultView> _result;
};

}  // namespace client
