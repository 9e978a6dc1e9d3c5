/*
 * Runs the missions and paid offers of event 5013. advance copies progress from the player's deeds
 * into the stored book, on greeting and on ticks, and claims are judged by that book, not by the
 * deeds directly. lastOpenDay decides which days' missions and offers can be taken.
 */
#include "standin/activity/Missions.h"

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activity/Activities.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

using Book = proto::ActivityMissionInfos;

constexpr int kSevenDayEvent = 5013;
constexpr int kDays = 7;

Book::Mission& recordOf(Player& player, int mission) {
  return findOrAdd(*player.part<Book>().mutable_active_missions(), &Book::Mission::id, &Book::Mission::set_id,
                   mission);
}

// A ladder place is better the lower it is, and 0 never counts as done. For a var of 100, place 80
// is done, while 150 and 0 are not; for other deeds more is better.
bool isDone(const cfg::Mission_InfoConfig& row, int64_t progress) {
  return row.deed() == cfg::LADDER_PLACE ? progress > 0 && progress <= row.var() : progress >= row.var();
}

}  // namespace

Missions::Missions(Game& game) : Feature(game) {
  handle(&Missions::claim);
  handle(&Missions::buy);
}

// The days open counted back from the close.
int64_t Missions::lastOpenDay(const Player& player) const {
  const auto run = game.feature<Activities>().findRun(kSevenDayEvent, player);
  // Each full day still to come takes one from 7. With exactly 7 days left, (7 days - 1) / 1 day
  // is 6, giving day 1; within the last day it is 0, giving day 7.
  return run ? kDays - (run->closes - now() - 1) / base::kDay : 0;
}

// A mission that is done stays done, even if the standing that it asks for is lost.
Book Missions::advance(Player& player) {
  Book moved;
  for (const auto& row : AllConfig::mission_info()) {
    const int64_t progress = player.deeds().progress(row.deed());
    Book::Mission& mission = recordOf(player, row.id());
    // The stored value is tested, not the new one. A ladder mission for place 100 that was stored
    // at 80 keeps 80 when the player falls to 150, and can still be claimed.
    if (isDone(row, mission.var()) || progress == mission.var()) continue;
    mission.set_var(progress);
    *moved.add_active_missions() = mission;
  }
  return moved;
}

void Missions::greet(Player& player) {
  // The list of changes is dropped because the whole book is sent next.
  advance(player);
  player.send(player.part<Book>());
}

void Missions::onTick(Player& player) {
  // No progress is stored on ticks while the player is offline or the event is closed.
  if (!player.isOnline() || lastOpenDay(player) <= 0) return;
  if (const Book moved = advance(player); !moved.active_missions().empty()) player.send(moved);
}

void Missions::claim(Request& request, const proto::ReqActivityMissionAward& message) {
  using Reply = proto::ReqActivityMissionAwardResult;
  Player& player = request.player;
  const auto answer = [&](Reply::State state) {
    Reply reply;
    reply.set_state(state);
    reply.set_mission_id(message.mission_id());
    request.reply(reply);
  };
  const auto* row = AllConfig::mission_info().find(message.mission_id());
  if (!row || row->activity_type() != message.activity_type()) return answer(Reply::MissionError);
  // The activity type serves as the day number: type 4 is refused until day 4. Missions of earlier
  // days stay claimable.
  if (row->activity_type() > lastOpenDay(player)) return answer(Reply::ActivityIsNotOpen);
  Book::Mission& mission = recordOf(player, row->id());
  if (mission.award_is_get() > 0) return answer(Reply::AlreadGetAward);
  if (!isDone(*row, mission.var())) return answer(Reply::NotDone);

  mission.set_award_is_get(1);
  player.treasury().grant(rewardsOfDrops(row->bonus(), player.level()));
  answer(Reply::Ok);
}

void Missions::buy(Request& request, const proto::ReqGetOddsAward& message) {
  using Reply = proto::ReqGetOddsAwardResult;
  Player& player = request.player;
  const auto* offer = AllConfig::activity_odds().find(message.activity_id());
  if (!offer) return request.replyWith<Reply>(Reply::MissionError);
  // An offer's id is its day in the same way.
  if (offer->id() > lastOpenDay(player)) return request.replyWith<Reply>(Reply::ActivityIsNotOpen);
  if (contains(player.part<Book>().odds_award_is_get(), offer->id()))
    return request.replyWith<Reply>(Reply::AlreadGetAward);
  // The payment is the last check, so a refused purchase takes no gold and leaves no mark.
  if (!player.treasury().spend(Reward::gold(offer->cost())))
    return request.replyWith<Reply>(Reply::NotHaveEnoughCurrency);

  player.part<Book>().add_odds_award_is_get(offer->id());
  player.treasury().grant(rewardsOfDrops(offer->bonus(), player.level()));
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
