/*
 * Fills a row with the coins, experience and items of one sweep. The size is chosen from the gains
 * before the layout is loaded, and without gains the constructor stops before it builds the item
 * strip.
 */
#include "client/view/scenario/stage/AutoFightDropItem.h"

#include "client/framework/Localization.h"
#include "client/model/scenario/ScenarioStage.h"
#include "client/view/scenario/stage/SweepLoot.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kFullRow{490, 140};
constexpr Size kTopLine{490, 35};
constexpr float kCellWidth = 95;
constexpr size_t kCellsInView = 3;

}  // namespace

AutoFightDropItem::AutoFightDropItem(const ScenarioStage& stage, const SweepLoot& loot, int index,
                                     int touchPriority)
    : Node(loot.gains.empty() ? kTopLine : kFullRow) {
  setName("AutoFightDropItem");
  Layout& layout = *addChild(Layouts::Instance().load("AutoFightDropItem.ccbi"));
  // The layout is placed for the full height, so a short row shifts it by 35 - 140 = -105 to keep
  // the top edges together; a full row shifts it by 0.
  layout.setPositionY(size().height - kFullRow.height);
  layout.get<Label>("labelCoin").setText("+" + std::to_string(loot.coin));
  layout.get<Label>("labelExp").setText("+" + std::to_string(loot.experience));
  // An elite sweep is named by the stage's position, while the others are numbered by the index
  // passed in.
  layout.get<Label>("labelFightIdx")
      .setText(stage.getIsElite() ? _tr("elite") + stage.getStagePosStr()
                                  : _tr("battle_times:%{count}", {{"count", index}}));
  layout.get("lablePreDrop").setVisible(!loot.gains.empty());
  // The arrows hint at scrolling, so they appear from the fourth gain on.
  for (const char* arrow : {"spriteLeftArrow", "spriteRightArrow"})
    layout.get(arrow).setVisible(loot.gains.size() > kCellsInView);
  if (loot.gains.empty()) return;

  Node& container = layout.get("tableViewCon");
  const DropRow::Options options{.cellWidth = kCellWidth, .touchPriority = touchPriority, .showsTips = false};
  container.add<DropRow>(container.size(), options)->show(loot.gains);
}

}  // namespace client
