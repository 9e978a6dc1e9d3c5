/*
 * Crowns one player a day as the top recharger, pays others for praising that player, and pays the
 * crowned player a bonus that grows with the praises. The shared Reign record holds the whole
 * state: crown() starts it, praise() and claim() change it, and describe() turns it into the
 * message that clients receive. Since describe() and bonusRow() look up the player whom the reign
 * names, crown() has to run first, which onStart() sees to.
 */
#include "standin/recharge/TopRecharger.h"

#include "config/activity.pb.h"
#include "standin/praise.pb.h"
#include "standin/ranking/Rankings.h"

namespace standin {
namespace {

int64_t rechargeOf(const Player* player) { return player->state().money_history().total_recharge_money(); }

}  // namespace

TopRecharger::TopRecharger(Game& game) : Feature(game) {
  handle(&TopRecharger::praise);
  handle(&TopRecharger::claim);
}

void TopRecharger::crown() {
  auto& reign = game.shared<record::Reign>();
  // The stored day lets every world tick call this while the crown is given at most once a day.
  if (reign.day() == game.clock().today()) return;
  // The roster sees to it that somebody has recharged.
  const Player* top = std::ranges::max(game.players().all(), {}, rechargeOf);
  // Clearing also drops the praises and the taken bonus of the reign before.
  reign.Clear();
  reign.set_day(game.clock().today());
  reign.set_player_id(top->id());
  reign.set_recharged(rechargeOf(top));
  game.broadcast(describe());
}

proto::RechargeMaxInfo TopRecharger::describe() {
  const auto& reign = game.shared<record::Reign>();
  proto::RechargeMaxInfo info;
  info.set_id(reign.player_id());
  *info.mutable_data() = Rankings::summaryOf(game.players().at(reign.player_id()));
  info.set_recharge_var(reign.recharged());
  info.set_get_like(reign.praises());
  info.set_award_is_get(reign.is_bonus_taken());
  return info;
}

// Both rewards follow the level of the one who is praised.
const cfg::recharge_maxConfig& TopRecharger::bonusRow() {
  const int level = game.players().at(game.shared<record::Reign>().player_id()).level();
  const auto table = AllConfig::recharge_max();
  const auto* row =
      table.findIf([&](const auto& band) { return band.min_lv() <= level && level <= band.max_lv(); });
  // A level that no band covers is paid by row 1.
  return row ? *row : table.at(1);
}

void TopRecharger::praise(Request& request, const proto::ReqGiveLike&) {
  using Reply = proto::ReqGiveLikeResult;
  Player& player = request.player;
  auto& reign = game.shared<record::Reign>();
  if (player.id() == reign.player_id()) return request.replyWith<Reply>(Reply::CanNotGiveSelfLike);
  if (player.today().is_give_like() > 0) return request.replyWith<Reply>(Reply::TodayAlreadyGiveLike);

  player.today().set_is_give_like(1);
  player.treasury().grant(Reward::coins(bonusRow().give_like_award()));
  reign.set_praises(reign.praises() + 1);
  request.replyWith<Reply>(Reply::Success);
  game.broadcast(describe());
}

void TopRecharger::claim(Request& request, const proto::ReqGetLikeAward&) {
  using Reply = proto::ReqGetLikeAwardResult;
  auto& reign = game.shared<record::Reign>();
  if (request.player.id() != reign.player_id()) return request.replyWith<Reply>(Reply::NotFistRank);
  if (reign.is_bonus_taken()) return request.replyWith<Reply>(Reply::TodayAlreadyGetAward);

  const auto& row = bonusRow();
  reign.set_is_bonus_taken(true);
  // Praises count only up to max_like: with a base of 100, 10 a praise, a cap of 50 and 70
  // praises, the bonus is 100 + 50 * 10 = 600. It is paid once, so praises that come after the
  // claim add nothing to it.
  request.player.treasury().grant(
      Reward::coins(row.award_base() + std::min(reign.praises(), row.max_like()) * row.award_append()));
  request.replyWith<Reply>(Reply::Success);
  request.player.send(describe());
}

}  // namespace standin
