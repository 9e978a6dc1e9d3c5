#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/draw/LotteryResults.h"
#include "schema/Messages.h"

namespace Trelvonic::Config {
class GreatBonusConfig;
}

namespace client {

// The limited-time draw from one country's pool of the day, paid in gold, free once per interval, with
// the star of the day guaranteed every so many draws.
class CardFlashSale : public base::Service<CardFlashSale>, public base::Owner {
public:
  using Reply = proto::GreatDrawCardResultS2C;

  // What a country's draw costs when its row is missing.
  static constexpr int64_t kMissingCost = 9999;
  static constexpr int kMissingGuarantee = 10;

  struct Prices {
    int64_t once = kMissingCost;
    int64_t ten = kMissingCost;
    int guarantee = kMissingGuarantee;
  };

  CardFlashSale();

  // Weekday 1 is Sunday, on the server's clock.
  static int weekday();
  // The country's pool of that weekday, the star first; empty without one.
  static std::vector<int> poolOf(int country, int weekday);
  static Prices pricesOf(int country);
  static const Trelvonic::Config::GreatBonusConfig* rowOf(int country, int dropCount);

  static int64_t secondsToFree();
  static bool isFree() { return secondsToFree() <= 0; }
  // Draws left to the guaranteed star, from the period down to 1.
  static int drawsToGuarantee(int period);

  // A free one-draw needs no gold. Nothing is sent, and no spinner shown, without the country's row.
  void drawOnce(int country);
  void drawTen(int country);
  // From the ten-draw's result: without the gold check, which the server makes.
  void drawTenAgain(int country) { send(country, 10, false); }

  bool lastWasTen() const { return _lastWasTen; }
  const LotteryResults& results() const { return _results; }
  base::Signal<const Reply&>& drawn() { return _draw.replied(); }

private:
  bool send(int country, int dropCount, bool isFree);
  void onDrawn(const Reply& reply);

  bool _lastWasTen = false;
  std::optional<bool> _sentFree;  // The `free` of the draw in flight.
  LotteryResults _results;
  Request<Reply> _draw;
};

inline CardFlashSale& cardFlashSale() { return CardFlashSale::Instance(); }

}  // namespace client
