/*
 * Lays out a task's item rewards in a horizontal table and builds the texts that other quest views
 * show for a task. The table reads the rewards from the shared task whenever it counts, fills or
 * answers a tap, so the view keeps the task alive for as long as it needs it. The text functions
 * keep no state and put translated patterns around the task's values.
 */
#include "client/view/quest/QuestAwardDetailView.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kMargin = 10;

}  // namespace

QuestAwardDetailView::QuestAwardDetailView(Size size, std::shared_ptr<const Task> task, bool withBackground,
                                           int touchPriority)
    : BaseView("QuestAwardDetailView"), _task(std::move(task)) {
  setSize(size);
  Node *background = nullptr, *container = nullptr;
  LayoutBinding binding(*this, "QuestDetailCCB");
  binding.outlet("spriteBg", background).outlet("tableViewCon", container);
  addChild(Layouts::Instance().load("QuestAwardDetailView.ccbi", binding.requireEveryOutlet()));
  background->setSize(size);
  background->setVisible(withBackground);
  container->setSize(size);

  // A few rewards stand in the middle; more scroll.
  const auto count = static_cast<float>(_task->getDropItemDatas().size());
  // In a view 620 wide, 3 rewards give a table 300 wide at x 160, while 8 would need 800 and are
  // cut to 600 at x 10, with the rest reached by scrolling.
  const float width = std::min(count * kItemSide, size.width - 2 * kMargin);
  auto* table = container->add<TableView>(Size(width, kItemSide), Direction::Horizontal);
  table->setName("questDrops");
  table->setPosition({(size.width - width) / 2, (size.height - kItemSide) / 2});
  // Zero leaves the table's own priority as it is; a popup passes one that differs from its
  // barrier's.
  if (touchPriority != 0) table->setTouchPriority(touchPriority);
  const auto fill = [this](TableCell& cell, int index) {
    // Cells are filled again for other indexes, so the former item has to go first.
    cell.removeAllChildren();
    const auto& drop = _task->getDropItemDatas()[index];
    auto* item = cell.add<DropItemView>(drop.configId, drop.count);
    item->setPosition({kItemSide / 2, kItemSide / 2});
  };
  table->setSource(this, {.count = [this] { return static_cast<int>(_task->getDropItemDatas().size()); },
                          .cellSize = {kItemSide, kItemSide},
                          .fill = fill});
  table->cellTouched.connect(this, [this](TableCell& cell) {
    TipsInfo::showTip(&cell, _task->getDropItemDatas().at(cell.index()).configId);
  });
}

std::string taskTitleOf(const Task& task) {
  static constexpr const char* kPrefixes[] = {"", "main_line", "sub_line", "nor_line"};
  const auto type = static_cast<int>(task.getTaskType());
  // Types 1 to 3 pick a prefix, so 2 gives the translation of "sub_line". A value outside that
  // range gets none and doesn't reach the array.
  const std::string prefix = type > 0 && type < 4 ? _tr(kPrefixes[type]) : "";
  return prefix + task.getName() + task.getProgressStr();
}

std::string coinTextOf(const Task& task) { return _tr("quest_coin", {{"count", task.getCoin()}}); }
std::string expTextOf(const Task& task) { return _tr("quest_exp", {{"count", task.getExp()}}); }
std::string moneyTextOf(const Task& task) { return _tr("quest_money", {{"count", task.getMoney()}}); }

}  // namespace client
