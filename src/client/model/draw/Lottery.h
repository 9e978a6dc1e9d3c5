#pragma once

#include <cstdint>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/draw/LotteryResults.h"
#include "schema/Messages.h"

namespace client {

// The draw hall's draws: the checks before a draw, its requests, the draw lock and the last draw's results.
// It outlives the hall, so that a draw whose screen was left still brings its cards in, once.
class Lottery : public base::Service<Lottery>, public base::Owner {
public:
  enum class Kind { none, loyaltyOne, loyaltyTen, itemOne, itemTen };
  enum class Side { loyalty, item };

  using LoyaltyFreeReply = proto::LoyaltyFreeDrawCardResult;
  using LoyaltyReply = proto::DrawCardUseLoyaltyResult;
  using ItemFreeReply = proto::FreeDrawCardResult;
  using QuickReply = proto::QuickDrawCardUseItemResult;
  using ItemReply = proto::DrawCardUseItemResult;
  using TickerReply = proto::AskForDrawTenCardInformationResult;

  // A draw whose reply has not come by then gives the lock back, as the spinner gives up.
  static constexpr int64_t kReplyTimeoutSeconds = 15;

  Lottery();

  // The draw buttons, with their checks in the order each button makes them. Nothing happens while
  // the lock is taken.
  void press(Kind kind);
  Kind kind() const { return _kind; }

  static bool isLoyalty(Kind kind) { return kind == Kind::loyaltyOne || kind == Kind::loyaltyTen; }
  static bool isTen(Kind kind) { return kind == Kind::loyaltyTen || kind == Kind::itemTen; }

  // Seconds to the side's next free one-draw; at most 0 when it is free.
  static int64_t secondsToFree(Side side);
  static int64_t freeIntervalSeconds(Side side);
  static int64_t oneCost(Side side);
  static int64_t tenCost(Side side);

  // The draw lock keeps a second draw from starting while one is in flight or on show.
  bool isLocked() const;
  void takeLock() { _isLocked = true; }
  void releaseLock();

  // To the card soul screen's refining of cards, when that is open.
  static void goToCardSoul();
  static void goToMining();

  void askTicker() const;

  const LotteryResults& results() const { return _results; }

  // After the sync of a successful draw, with the draw's kind.
  base::Signal<Kind>& drawn() { return _drawn; }
  // A stored ticker that changed.
  base::Signal<>& tickerChanged() { return _tickerChanged; }

private:
  bool checkLoyalty(int64_t cost) const;
  bool checkCardBag() const;
  void offerItems(Kind kind, int64_t missing);
  void offerRecharge() const;
  void startQuickDraw(Kind kind);
  void sendLoyalty(int configId);

  template <class Reply>
  void announce(Request<Reply>& request);
  template <class Reply>
  void onFree(const Reply& reply, Kind kind);
  template <class Reply>
  void onPaid(const Reply& reply);
  void onTicker(const TickerReply& reply);
  void afterRefusal();

  Kind _kind = Kind::none;
  bool _isLocked = false;
  int64_t _sentAt = -1;  // Server time of the draw in flight; -1 without one.
  LotteryResults _results;
  base::Signal<Kind> _drawn;
  base::Signal<> _tickerChanged;
  Request<LoyaltyFreeReply> _loyaltyFree;
  Request<LoyaltyReply> _loyalty;
  Request<ItemFreeReply> _itemFree;
  Request<QuickReply> _quick;
  Request<ItemReply> _item;
  Request<TickerReply> _ticker;
};

inline Lottery& lottery() { return Lottery::Instance(); }

}  // namespace client
