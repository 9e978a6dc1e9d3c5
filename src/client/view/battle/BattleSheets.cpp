#include "client/view/battle/BattleSheets.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/view/battle/BattleView.h"
#include "client/view/intro/StoryPrintView.h"

namespace client {
namespace {

void sayNotOpen() { prompts().toast(_tr("feature_not_open")); }

}  // namespace

void BattleSheets::openFormationEditor(BattleView&, proto::BattleIndex) { sayNotOpen(); }

void BattleSheets::openFormationSwitch(BattleView&, proto::BattleIndex) { sayNotOpen(); }

void BattleSheets::prepareResult(const BattleOutcome&) {}

void BattleSheets::showResult() { sayNotOpen(); }

void BattleSheets::showStatistics(std::shared_ptr<const proto::NormalBattleResult>) { sayNotOpen(); }

void BattleSheets::showEpilogue(const std::string& text) {
  _screen.addChild(engine::make<StoryPrintView>(text, false), battle_z::kPanel);
}

}  // namespace client
