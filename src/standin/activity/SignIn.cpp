#include "standin/activity/SignIn.h"

#include <bit>

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/player/Inventory.h"

namespace standin {
namespace {

constexpr int kSignInType = 2;

// The row of the month's n-th cell, or none.
const cfg::SignupBonusConfig* cellOf(int month, int n) {
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() == kSignInType && row.month() == month && row.condition() == n) return &row;
  }
  return nullptr;
}

}  // namespace

SignIn::SignIn(Game& game) : Feature(game) {
  handle(&SignIn::query);
  handle(&SignIn::sign);
}

void SignIn::onNewDay(Player& player) {
  auto& sheet = player.part<record::SignIn>();
  const int month = game.clock().date().toNumber() / 100;
  if (sheet.month() != month) sheet.clear_days();
  sheet.set_month(month);
}

void SignIn::query(Request& request, const proto::AskForMonthRegisterState&) {
  proto::AskForMonthRegisterStateResult reply;
  reply.set_month_information(request.player.part<record::SignIn>().days());
  request.reply(reply);
}

// Cells are paid in order whatever the date: the n-th day signed in a month is the n-th cell. A bag too
// small for the cell is refused with no word, and nothing is taken.
void SignIn::sign(Request& request, const proto::AskForMonthReward&) {
  using Reply = proto::AskForMonthRewardResult;
  Player& player = request.player;
  onNewDay(player);
  auto& sheet = player.part<record::SignIn>();
  const base::Date today = game.clock().date();
  const uint32_t day = uint32_t{1} << today.day;
  if ((sheet.days() & day) != 0) return request.replyWith<Reply>(Reply::NoRight);
  const auto* cell = cellOf(today.month, std::popcount(sheet.days()) + 1);
  if (!cell) return request.replyWith<Reply>(Reply::NeedLoginedMore);
  const Rewards rewards = rewardsOfDrops(cell->bonus(), player.level());
  if (player.inventory().bagTooSmallFor(rewards)) return request.replyWith<Reply>(Reply::UNKNOWN);

  sheet.set_days(sheet.days() | day);
  player.treasury().grant(rewards);
  player.deeds().add(cfg::SIGN_IN);
  Reply reply;
  reply.set_state(Reply::Ok);
  reply.set_month_reward(sheet.days());
  request.reply(reply);
}

}  // namespace standin
