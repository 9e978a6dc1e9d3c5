/*
 * Builds the rewards of the charge, money-consume and festival activities from config rows. Each
 * call asks the schedule for the current run and keeps nothing, so an activity that is not running
 * gives an empty result or false.
 */
#include "client/model/activity/EventGifts.h"

#include <array>

#include "client/config/AllConfig.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/activity/ActivitySchedule.h"
#include "client/model/hub/Drops.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"

namespace client {
namespace {

template <class Row>
bool belongsTo(const Row& row, const ActivityRun& run) {
  // Both ids must match, so that rows of another run of the same activity stay out. The run is
  // tested first because its row is read next.
  return run && row.activity_id() == run.row->activity_id() &&
         row.act_same_index() == run.row->act_same_index();
}

RewardList rewardsOf(int dropId) { return getItemsWithDropsArray(std::array{dropId}); }

}  // namespace

std::vector<Milestone> EventGifts::getChargeBonus() const {
  const ActivityRun run = _schedule.getActivityLeftTime(ACI_ID_CHARGE_BONUS);
  std::vector<Milestone> milestones;
  for (const auto& row : AllConfig::activity_commodity()) {
    if (belongsTo(row, run)) milestones.push_back({row.drop_condition(), rewardsOf(row.drop_id())});
  }
  return milestones;
}

std::vector<Milestone> EventGifts::getMoneyConsumeBonus() const {
  const ActivityRun run = _schedule.getActivityLeftTime(ACI_ID_CONSUME_MONEY);
  std::vector<Milestone> milestones;
  for (const auto& row : AllConfig::activity_consume_money()) {
    if (!belongsTo(row, run)) continue;
    // Each drop becomes a milestone of its own: a row with data 500 and two drops gives two
    // entries at 500.
    for (const int dropId : row.drop()) milestones.push_back({row.data(), rewardsOf(dropId)});
  }
  return milestones;
}

FestivalGifts EventGifts::getFestivalGifBonus() const {
  const ActivityRun run = _schedule.getActivityLeftTime(ACI_ID_FESTIVAL_GIFT);
  if (!run) return {};
  // The id is set only here, so an empty rowId means no run, while a set one with no days means a
  // run without drops.
  FestivalGifts gifts{{}, run.row->id()};
  for (const int dropId : run.row->activity_drop()) gifts.days.push_back(rewardsOf(dropId));
  return gifts;
}

bool EventGifts::isFestivalGiftValid() const {
  return _schedule.getActivityLeftTime(ACI_ID_FESTIVAL_GIFT) && player().getFestivalGiftFlag() == 0;
}

}  // namespace client
