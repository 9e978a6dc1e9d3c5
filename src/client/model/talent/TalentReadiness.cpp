/*
 * Tells which talent types have something to raise now and which talents are rising. It gathers
 * one item per root, sums the points spent per type, and only then tests each item, because the
 * tests need the finished sums and the whole list.
 */
#include "client/model/talent/TalentReadiness.h"

#include <map>

#include "client/common/Clock.h"
#include "client/model/player/Player.h"
#include "client/model/talent/TalentItem.h"
#include "config/talent.pb.h"

namespace client {
namespace {

// Where each talent stands, by root id.
TalentItems currentItems() {
  TalentItems items;
  for (const auto& [root, tree] : TalentData::Instance().talentTree()) {
    auto item = player().getTalentItemsByRoot(root);
    // A talent that was never raised is represented by its start level; a root with neither is
    // left out.
    if (!item && tree.start_id != 0) item = player().getTalentItemsByIDAlways(tree.start_id);
    if (item) items[root] = std::move(item);
  }
  return items;
}

bool hasRequiredTalent(const cfg::TalentConfig& row, const TalentItems& items) {
  if (row.condition_talent() == 0) return true;
  // The condition names one level, and a higher one of the same root meets it too: level 5 held
  // satisfies a required level 3. An id that is not in the tables is never met.
  const TalentLevel* required = TalentData::Instance().findLevel(row.condition_talent());
  const auto held = required ? items.find(required->row->talent_root()) : items.end();
  return held != items.end() && held->second->row->level() >= required->row->level();
}

bool canRaise(const TalentItem& item, int64_t pointsSpent, const TalentItems& items) {
  const cfg::TalentConfig& row = *item.row;
  // The last level has no next and cannot be raised. Conditions and costs are read from the row of
  // the current level.
  return item.next && player().getLevel() >= row.player_level() && pointsSpent >= row.total_talent_point() &&
         hasRequiredTalent(row, items) && player().getCoin() >= row.cost() &&
         player().getTalentBankPoints() >= row.talent_point();
}

}  // namespace

TalentReadiness IsAnyOneCanUpdate() {
  const TalentItems items = currentItems();
  std::map<int, int64_t> spentByType;
  for (const auto& [root, item] : items) spentByType[item->row->type()] += item->sum_talent_point_for_pre;

  TalentReadiness readiness;
  for (const auto& [root, item] : items) {
    const int type = item->row->type();
    if (canRaise(*item, spentByType[type], items)) readiness.types.insert(type);
    if (item->timer != TalentItem::kIdle) {
      // Compare timer with kAwaitingAnswer before using secondsLeft, which has no meaning without
      // a real end time.
      readiness.Updating.push_back(
          {item->row->id(), item->timer, Clock::Instance().DiffWithServerTime(item->timer)});
    }
  }
  return readiness;
}

}  // namespace client
