/*
 * Runs the draw hall's buttons from press to result under one lock. `press` takes the lock, makes
 * the button's checks and sends the free, loyalty or quick draw, or else gives the lock back. The
 * reply handler stores the results, and then `drawn` tells the hall which kind it was. After a
 * success the lock stays taken until someone calls `releaseLock`, so the results can be shown
 * undisturbed. A path that ends without a request must release the lock itself.
 */
#include "client/model/draw/Lottery.h"

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "config/draw.pb.h"
#include "protocol/draw.pb.h"

namespace client {
namespace {

using Kind = Lottery::Kind;
using Side = Lottery::Side;

// These are row ids of the draw tables, also sent as the config id, and not numbers of draws: row
// 2 is the ten-draw.
constexpr int kOneDraw = 1, kTenDraws = 2;
// Above the screen and its result overlays.
constexpr int kQuestionZ = 9000;

int64_t now() { return Clock::Instance().getCurServerUtcTime(); }

int64_t lastFreeTime(Side side) {
  return side == Side::loyalty ? player().getLastLoyaltyFreeDrawTime() : player().getLastItemFreeDrawTime();
}

bool isFree(Side side) { return Lottery::secondsToFree(side) <= 0; }

const cfg::GuideBonusConfig& itemDraw(Kind kind) {
  return AllConfig::guidebonus().at(kind == Kind::itemTen ? kTenDraws : kOneDraw);
}

}  // namespace

Lottery::Lottery()
    : _loyaltyFree(this, [this](const LoyaltyFreeReply& reply) { onFree(reply, Kind::loyaltyOne); }),
      _loyalty(this, &Lottery::onPaid<LoyaltyReply>),
      _itemFree(this, [this](const ItemFreeReply& reply) { onFree(reply, Kind::itemOne); }),
      _quick(this, &Lottery::onPaid<QuickReply>),
      _item(this, &Lottery::onPaid<ItemReply>),
      _ticker(this, &Lottery::onTicker, Request<TickerReply>::Wait::None) {
  // Each of the five draw requests reports through the same signal; the ticker has its own.
  announce(_loyaltyFree);
  announce(_loyalty);
  announce(_itemFree);
  announce(_quick);
  announce(_item);
}

// The hall hears a draw once its sync is in the inventory.
template <class Reply>
void Lottery::announce(Request<Reply>& request) {
  request.replied().connect(this, [this](const Reply& reply) {
    // Refused draws are not announced; their handler has already released the lock.
    if (reply.state() == Reply::Ok) _drawn.emit(_kind);
  });
}

int64_t Lottery::freeIntervalSeconds(Side side) {
  return initData(side == Side::loyalty ? InitData::FreeLoyaltyDrawMinutes : InitData::FreeItemDrawMinutes) *
         base::kMinute;
}

int64_t Lottery::secondsToFree(Side side) {
  // With the last free draw at 1000, an interval of 600 and the time now 1200, 400 seconds are
  // left. The sum stops at the limit instead of overflowing.
  return base::saturatedSum(lastFreeTime(side), freeIntervalSeconds(side)) - now();
}

int64_t Lottery::oneCost(Side side) {
  return side == Side::loyalty ? AllConfig::erniebonus().at(kOneDraw).cost()
                               : AllConfig::guidebonus().at(kOneDraw).cost();
}

int64_t Lottery::tenCost(Side side) {
  return side == Side::loyalty ? AllConfig::erniebonus().at(kTenDraws).cost()
                               : AllConfig::guidebonus().at(kTenDraws).cost();
}

bool Lottery::isLocked() const {
  // A draw sent at 1000 holds the lock through 1014 and loses it at 1015, though the flag itself
  // stays set. With `_sentAt` at -1 the lock has no time limit, as while results are on show or
  // checks are running.
  return _isLocked && !(_sentAt >= 0 && now() - _sentAt >= kReplyTimeoutSeconds);
}

void Lottery::releaseLock() {
  _isLocked = false;
  _sentAt = -1;
}

void Lottery::press(Kind kind) {
  if (isLocked()) return;
  takeLock();
  // The stamp of a timed-out draw may still be here, and with it the lock just taken would count
  // as expired.
  _sentAt = -1;
  _kind = kind;
  switch (kind) {
    case Kind::loyaltyOne:
      if (isFree(Side::loyalty)) {
        // A free draw skips the loyalty check but still needs room for the card.
        if (!checkCardBag()) return releaseLock();
        _sentAt = now();
        return _loyaltyFree.send(proto::LoyaltyFreeDrawCard{});
      }
      // Loyalty comes first, and a failure there skips the bag check, so the player gets one
      // question at a time.
      if (!checkLoyalty(oneCost(Side::loyalty)) || !checkCardBag()) return releaseLock();
      return sendLoyalty(kOneDraw);
    case Kind::loyaltyTen:
      if (!checkLoyalty(tenCost(Side::loyalty)) || !checkCardBag()) return releaseLock();
      return sendLoyalty(kTenDraws);
    case Kind::itemOne:
      // Here the bag is checked before the free time, so it covers both the free and the paid
      // draw.
      if (!checkCardBag()) return releaseLock();
      if (isFree(Side::item)) {
        _sentAt = now();
        return _itemFree.send(proto::FreeDrawCard{});
      }
      [[fallthrough]];
    case Kind::itemTen: {
      // The one-draw falls through to here with its bag already checked, so just the ten-draw
      // checks it now.
      if (kind == Kind::itemTen && !checkCardBag()) return releaseLock();
      const auto& row = itemDraw(kind);
      // If the row costs 10 items and the player holds 7, 3 are missing and are offered for gold.
      // With 10 or more the draw starts at once.
      const int64_t missing = row.cost() - package().getPropsNumByConfigId(row.item_id());
      if (missing > 0) return offerItems(kind, missing);
      return startQuickDraw(kind);
    }
    case Kind::none: return releaseLock();
  }
}

bool Lottery::checkLoyalty(int64_t cost) const {
  if (player().getLoyalty() >= cost) return true;
  prompts().ask({.text = _tr("not_enough_loyalty"),
                 .onConfirm = {this, [] { goToMining(); }},
                 .confirmNormalFrame = "pop_qianwang0.png",
                 .confirmPressedFrame = "pop_qianwang1.png",
                 .sceneZ = kQuestionZ});
  return false;
}

bool Lottery::checkCardBag() const {
  if (package().checkCardBagEnoughSpace(1)) return true;
  prompts().ask({.text = _tr("card bag is full,clean up?"),
                 .onConfirm = {this, [] { goToCardSoul(); }},
                 .onDecline = {this, [] { navigator().go(route::CardBag{}); }},
                 .confirmNormalFrame = "lianhun0.png",
                 .confirmPressedFrame = "lianhun1.png",
                 .declineNormalFrame = "chushou.png",
                 .declinePressedFrame = "chushou1.png",
                 .sceneZ = kQuestionZ});
  return false;
}

// Every missing item is bought at row 1's price, for ten draws too.
void Lottery::offerItems(Kind kind, int64_t missing) {
  const int64_t price = missing * AllConfig::guidebonus().at(kOneDraw).quick_money_cost();
  // The question may stay open or be declined, and declining runs no code here that could release
  // the lock, so it is given back before asking.
  releaseLock();
  prompts().ask({.text = _tr("Need to boot%s{count}%{count}", {{"count", missing}, {"price", price}}),
                 .onConfirm = {this,
                               [this, kind, price] {
                                 // Another draw may have started while the question was open; then
                                 // this answer is dropped.
                                 if (isLocked()) return;
                                 takeLock();
                                 // Another button may have changed the kind since the question was
                                 // asked.
                                 _kind = kind;
                                 // The gold is compared when the player confirms, against the
                                 // price worked out when the question was put.
                                 if (player().getMoney() < price) {
                                   releaseLock();
                                   return offerRecharge();
                                 }
                                 startQuickDraw(kind);
                               }},
                 .sceneZ = kQuestionZ});
}

// The hall asks whether to recharge even while the recharge tab is not open yet, where other screens only
// toast.
void Lottery::offerRecharge() const {
  prompts().ask({.text = _tr("money_limit_ask"),
                 .onConfirm = {this, [] { navigator().go(route::Shop{ShopCurViewType::PAY}); }},
                 .sceneZ = kQuestionZ});
}

// The draw buys whatever items are missing; without the collection store's cell it cannot.
void Lottery::startQuickDraw(Kind kind) {
  const auto& row = itemDraw(kind);
  const auto cell = Shop::Instance().getShopItemByConfigId(ShopCurViewType::DianCang, row.item_id());
  // No request has gone out yet, so there is no time limit to end the lock: without this release
  // the buttons would stay dead.
  if (!cell) return releaseLock();
  proto::QuickDrawCardUseItem request;
  request.set_config_id(kind == Kind::itemTen ? kTenDraws : kOneDraw);
  request.set_cell_id(cell->getId());
  // Starts the time limit on the lock; until now it was held without one.
  _sentAt = now();
  _quick.send(request);
}

void Lottery::sendLoyalty(int configId) {
  proto::DrawCardUseLoyalty request;
  request.set_config_id(configId);
  _sentAt = now();
  _loyalty.send(request);
}

void Lottery::goToCardSoul() {
  if (gameData().checkSystemOpenCondition(Feature::CardSoul, true))
    navigator().go(route::CardSoul{CardSoulMenu::REFINE_CARD});
}

void Lottery::goToMining() {
  if (gameData().checkSystemOpenCondition(Feature::Mining, true)) navigator().go(route::Mining{});
}

void Lottery::askTicker() const {
  proto::AskForDrawTenCardInformation request;
  request.set_key(static_cast<int>(gameData().drawTicker().getKey()));
  const_cast<Request<TickerReply>&>(_ticker).send(request);
}

void Lottery::afterRefusal() { releaseLock(); }

// The results are read before the request applies the sync; the free time is the model's, so that a draw
// whose hall was left still starts its countdown.
template <class Reply>
void Lottery::onFree(const Reply& reply, Kind kind) {
  // The reply is here, so the time limit ends. On success the lock now holds until it is released,
  // however long the results are shown.
  _sentAt = -1;
  if (reply.state() != Reply::Ok) return afterRefusal();
  // If the reply came after the lock had timed out, another button may have set the kind
  // meanwhile; the draw is announced with this one.
  _kind = kind;
  _results = LotteryResults::ofFreeDraw(reply.client_sync());
  if (kind == Kind::loyaltyOne) {
    // The countdown starts from the moment the reply is handled, not from the sending.
    player().setLastLoyaltyFreeDrawTime(now());
  } else {
    // The guide's first draw is this one; its pointer goes once the draw is made.
    Guide::Instance().removeGuideLayer();
    player().setLastItemFreeDrawTime(now());
  }
}

template <class Reply>
void Lottery::onPaid(const Reply& reply) {
  // As with a free draw, the lock loses its time limit and outlasts a successful reply.
  _sentAt = -1;
  if (reply.state() != Reply::Ok) return afterRefusal();
  _results = LotteryResults::ofPaidDraw(reply.client_sync(), reply.cards());
}

void Lottery::onTicker(const TickerReply& reply) {
  // A reply without cards or with a key below 1 leaves the stored ticker as it is, and nobody is
  // told of a change.
  if (reply.card().empty() || reply.key() <= 0) return;
  gameData().drawTicker().update(reply);
  _tickerChanged.emit();
}

}  // namespace client
