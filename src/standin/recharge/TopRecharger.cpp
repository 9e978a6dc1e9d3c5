#include "standin/recharge/TopRecharger.h"

#include "protocol/home.pb.h"

namespace standin {
namespace {

int64_t rechargeOf(const Player* player) { return player->state().money_history().total_recharge_money(); }

}  // namespace

void TopRecharger::greet(Player& player) {
  const Player* top = std::ranges::max(game.players().all(), {}, rechargeOf);
  proto::RechargeMaxInfo info;
  if (rechargeOf(top) > 0) {
    info.set_id(top->id());
    info.set_recharge_var(rechargeOf(top));
    auto& summary = *info.mutable_data();
    summary.set_id(top->id());
    summary.set_name(top->name());
    summary.set_level(top->level());
    summary.set_avatar(top->common().avatar());
    summary.set_vip_level(top->vipLevel());
    summary.set_vip_exp(top->common().vip_exp());
  }
  player.send(info);
}

}  // namespace standin
