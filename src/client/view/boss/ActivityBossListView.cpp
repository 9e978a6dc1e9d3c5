/*
 * Shows the recent bosses of the activity model as a table of rows, sized to the space between the
 * tab strip and the foot of the screen. Entering the tab for the first time subscribes to the
 * model and to notifications and builds the table. Each later change takes the whole list anew
 * through showBossList, which replaces both _shown and the table, so that the table's callbacks
 * and the list they index stay in step.
 */
#include "client/view/boss/ActivityBossListView.h"

#include <cmath>

#include "client/common/EventType.h"
#include "client/helper/UIHelper.h"
#include "client/model/activity/Activity.h"
#include "client/view/boss/ActivityBossListItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;

ActivityBossListView::ActivityBossListView(ActMenu menu) : ActivityTab(menu, "ActivityBossListView") {
  LayoutBinding binding(*this, "ActivityBossListViewCCB");
  binding.outlet("node_listContainer", _listContainer);
  addChild(Layouts::Instance().load("ActivityBossListView.ccbi", binding.requireEveryOutlet()));
}

void ActivityBossListView::onEnter() {
  ActivityTab::onEnter();
  // A living table means that this tab was entered before. Returning here keeps the subscriptions
  // below from being made twice.
  if (_table) return;
  // After the model has taken the news.
  listen(Activity::Instance().bosses().stateChanged(),
         [this](const std::shared_ptr<Boss>&) { updateBossListByState(); });

  const float bottom = footHeight();
  const Size screen = screenSize();
  // The container must have its size before showBossList runs, since the table takes its area from
  // it. A screen too low for strip and foot gives height 0 rather than a negative one.
  _listContainer->setSize({kListWidth, std::max(0.0f, screen.height - stripHeight() - bottom)});
  _listContainer->setAnchor({0.5f, 0});
  _listContainer->setPosition(screen.width / 2, bottom);

  UIHelper::setIsNeedScrollList(true);
  showBossList(Activity::Instance().bosses().getRecentBoss());

  notifications().observe(kWillEnterForeground, this, [this] { enterForeground(); });
  notifications().observe(EventType::BOSS_UPDATE, this, [this] { updateBossListByState(); });
}

void ActivityBossListView::showBossList(const Bosses& list) {
  _shown = list;
  _listContainer->removeAllChildren();
  const Size area = _listContainer->size();
  // Rounded up so that a partly visible row counts: a height of 700 over rows of 190 gives 4. Zero
  // comes from an empty area, and fill then skips showScrollListView.
  _rowsPerPage = static_cast<int>(std::ceil(area.height / kRowHeight));
  if (_rowsPerPage == 0) UIHelper::setIsNeedScrollList(false);

  auto* table = _listContainer->add<TableView>(area);
  _table = table;
  table->setSource(this, {.count = [this] { return static_cast<int>(_shown.size()); },
                          .cellSize = {area.width, kRowHeight},
                          .fill =
                              [this](TableCell& cell, int index) {
                                // A row is bound to its boss in its constructor, so a recycled
                                // cell cannot be refilled and gets a new row instead.
                                cell.removeAllChildren();
                                auto* row = cell.add<ActivityBossListItem>(_shown[index]);
                                row->setDelegate(this);
                                if (_rowsPerPage > 0)
                                  UIHelper::showScrollListView(*row, index, _rowsPerPage,
                                                               static_cast<int>(_shown.size()));
                              }});
}

void ActivityBossListView::updateBossListByState() {
  showBossList(Activity::Instance().bosses().getRecentBoss());
}

void ActivityBossListView::enterForeground() {
  scheduleOnce(kForegroundDelay, [this] {
    // The flag is turned off before the rebuild, because filling the new table is what calls
    // showScrollListView for the rows.
    UIHelper::setIsNeedScrollList(false);
    updateBossListByState();
  });
}

}  // namespace client
