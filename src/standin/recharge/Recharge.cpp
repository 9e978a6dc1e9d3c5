#include "standin/recharge/Recharge.h"

#include "protocol/recharge.pb.h"

namespace standin {
namespace {

constexpr int kGoldPack = 1;
constexpr int kVipCard = 2;
constexpr char kCurrency[] = "CNY";

struct Goods {
  int id;
  int type;
  int price;
  int count;  // Gold, or the card's days.
  int bonusGold;
};

constexpr Goods kGoods[] = {{1, kVipCard, 25, 30, 0},       {2, kGoldPack, 6, 60, 0},
                            {3, kGoldPack, 30, 300, 15},    {4, kGoldPack, 98, 980, 60},
                            {5, kGoldPack, 198, 1980, 150}, {6, kGoldPack, 328, 3280, 300},
                            {7, kGoldPack, 648, 6480, 700}};

}  // namespace

Recharge::Recharge(Game& game) : Feature(game) { handle(&Recharge::listGoods); }

void Recharge::listGoods(Request& request, const proto::CommodityQueryC2S& message) {
  proto::CommodityListS2C reply;
  for (const Goods& goods : kGoods) {
    auto& commodity = *reply.add_list();
    commodity.set_id(goods.id);
    commodity.set_channel(message.channel());
    commodity.set_type(kCurrency);
    commodity.set_price(goods.price);
    commodity.set_goods_type(goods.type);
    commodity.set_count(goods.count);
    commodity.set_point(goods.bonusGold);
    commodity.set_firstpoint(goods.type == kGoldPack ? goods.count : 0);
    commodity.set_is_open(true);
    commodity.set_payment_code(fmt::format("goods{}", goods.id));
  }
  *reply.mutable_data() = request.player.part<proto::PurchaseHistory>();
  request.reply(reply);
}

}  // namespace standin
