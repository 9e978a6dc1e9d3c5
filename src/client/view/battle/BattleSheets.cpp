/*
 * Puts popups, the result, the statistics and the epilogue over a battle screen, either as its
 * children at a chosen z-order or through ModalPopup. The result takes two calls: prepareResult
 * builds it hidden, and showResult reveals and enters it, with the weak _result as the link
 * between them. The editor is not remembered, and closePreviewPopups finds it again by its
 * z-order.
 */
#include "client/view/battle/BattleSheets.h"

#include <algorithm>

#include "client/controller/battle/BattleController.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/result/BattleDamageCountView.h"
#include "client/view/battle/result/BattleResultView.h"
#include "client/view/formation/BattleFormationListView.h"
#include "client/view/formation/BattleFormationView.h"
#include "client/view/intro/StoryPrintView.h"

namespace client {

void BattleSheets::openFormationEditor(BattleView& screen, proto::BattleIndex slot) {
  const auto editor = engine::make<BattleFormationView>(true, slot);
  editor->setDelegate(&screen);
  screen.addChild(editor, battle_z::kFormationPopup);
}

void BattleSheets::openFormationSwitch(BattleView& screen, proto::BattleIndex slot) {
  const BattleFormationListView::Options options{.slotInUse = slot, .isFastSwitchInBattle = true};
  const BattleFormationListView::OnPick prepareAgain(&screen,
                                                     [&screen](BattleIndex) { screen.updateView(); });
  ModalPopup::open<BattleFormationListView>(options, prepareAgain);
}

bool BattleSheets::closePreviewPopups() {
  // Popups are told apart by z-order alone, so another child placed at one of these two heights
  // would go with them. The matches are copied out first, since removing a child while walking the
  // child list would change the list under the loop.
  std::vector<engine::NodePtr> popups;
  std::ranges::copy_if(_screen.children(), back_inserter(popups), [](const engine::NodePtr& child) {
    return child->zOrder() == battle_z::kFormationPopup || child->zOrder() == battle_z::kArtOfWar;
  });
  for (const engine::NodePtr& popup : popups) popup->removeFromParent();
  return !popups.empty();
}

void BattleSheets::prepareResult(const BattleOutcome& outcome) {
  _result = _screen.addChild(engine::make<BattleResultView>(outcome, _screen), battle_z::kButtons);
  _result->setDelegate(_screen.getDelegate());
  _result->setVisible(false);
}

void BattleSheets::showResult() {
  // Empty when no result was prepared, or after forgetResult.
  if (!_result) return;
  _result->setVisible(true);
  _result->enter();
}

void BattleSheets::showStatistics(std::shared_ptr<const proto::NormalBattleResult> record) {
  ModalPopup::open<BattleDamageCountView>(std::move(record), true, _screen.getIsLocalFight());
}

void BattleSheets::showEpilogue(const std::string& text) {
  _screen.addChild(engine::make<StoryPrintView>(text, false), battle_z::kPanel);
}

}  // namespace client
