/*
 * Serves stamina in the daily windows of activity 5005. Both the query and the meal itself look up
 * the window open at that moment, then compare its id with the ids eaten today. The query changes
 * nothing, and eating checks everything again without relying on it.
 */
#include "standin/activity/Meals.h"

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

constexpr int kMealActivity = 5005;
constexpr int kLunch = 5;
// What a meal serves: stamina for the campaign.
constexpr int64_t kMealStamina = 60;

}  // namespace

Meals::Meals(Game& game) : Feature(game) {
  handle(&Meals::query);
  handle(&Meals::eat);
}

// Without this, yesterday's ids would keep the same windows closed to the player.
void Meals::onNewDay(Player& player) { player.part<record::Meals>().Clear(); }

// The first matching row wins if windows overlap.
const cfg::DailyEventConfig* Meals::mealServedNow() const {
  return AllConfig::dailyevent().findIf([this](const auto& row) {
    return row.activity_id() == kMealActivity &&
           game.clock().isBetweenMinutes(row.open_time(), row.close_time());
  });
}

void Meals::query(Request& request, const proto::AskForCanEatPatty&) {
  using Reply = proto::AskForCanEatPattyResult;
  const auto* meal = mealServedNow();
  if (!meal) return request.replyWith<Reply>(Reply::TimeIsNotValid);
  const bool hasEaten = contains(request.player.part<record::Meals>().eaten(), meal->id());
  request.replyWith<Reply>(hasEaten ? Reply::HasEatPatty : Reply::Ok);
}

}  // namespace standin

namespace standin {

// A meal once in each window, and only inside one.
void Meals::eat(Request& request, const proto::EatPatty&) {
  using Reply = proto::EatPattyResult;
  const auto* meal = mealServedNow();
  auto& record = request.player.part<record::Meals>();
  if (!meal || contains(record.eaten(), meal->id())) return request.replyWith<Reply>(Reply::NoRight);
  // The window's id is stored, not a mere flag, so lunch does not use up dinner.
  record.add_eaten(meal->id());
  request.player.treasury().grant({Reward::of(Reward::Kind::Stamina, kMealStamina)});
  // Any meal with an id other than 5 counts as dinner for the deeds.
  request.player.deeds().add(meal->id() == kLunch ? cfg::TAKE_LUNCH : cfg::TAKE_DINNER);
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
