#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Owner.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace client {

// Quick money: each use pays its row's gold and wins back an amount that the server draws. The reply is
// applied here, so a use answered after its tab has gone still reaches the purse.
class QuickMoney : public base::Owner {
public:
  QuickMoney();

  static int usesMade();
  static int usesAllowed();
  // The price, and the least and the most that the use numbered from 1 pays; null past the last.
  static const cfg::QuickmoneyConfig* useRow(int use);
  static int64_t leastOf(const cfg::QuickmoneyConfig& row);
  static int64_t mostOf(const cfg::QuickmoneyConfig& row);
  // "10月1日" to "10月31日23点59分" for a run from 1 October that closes on 1 November.
  static std::string datesText(int openDate, int closeDate);

  void use();
  base::Signal<const proto::ReqUseQuickMoneyResult&>& used() { return _use.replied(); }
  // What the last successful use won, once its sync is applied: the gold that the sync added, with the
  // price paid back in.
  int64_t lastWin() const;

private:
  void onUsed(const proto::ReqUseQuickMoneyResult& reply);

  int _usesAtSend = 0;
  int64_t _goldBefore = 0;
  int64_t _paid = 0;
  Request<proto::ReqUseQuickMoneyResult> _use;
};

// The five digit wheels of quick money, ticked every 0.03 s: they spin, then stop one by one from the
// units on the amount won, each after a slowing turn; a while after the last stop they all return to 0.
class SlotWheels {
public:
  static constexpr int kWheels = 5;
  enum class Phase { Spinning, Aiming, Slowing, Stopped };
  enum class Event { None, AllStopped, Reset };

  // The wheels advance from the digits they show.
  void start(int64_t amount);
  Event tick();
  bool isRunning() const { return _isRunning; }
  int digit(int wheel) const { return _digits[wheel - 1]; }
  Phase phase(int wheel) const { return _phases[wheel - 1]; }

private:
  int targetDigit() const;
  void advance(int wheel) { _digits[wheel - 1] = (_digits[wheel - 1] + 1) % 10; }
  void reset();

  std::array<int, kWheels> _digits{};
  std::array<Phase, kWheels> _phases{};
  std::string _amount;
  int _stopping = 1;
  // In hundredths, so that the steps add up exactly.
  int _step = 0;
  int _slowing = 1;
  int _ticksAfterStop = 0;
  bool _isRunning = false;
};

}  // namespace client
