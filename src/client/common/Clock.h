#pragma once

#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Service.h"

namespace client {

// The game server's time, on two scales. Messages carry epoch seconds ("UTC"). Shifted seconds are those
// plus the server zone's shift; read as a date they give the server's wall clock.
class Clock : public base::Service<Clock> {
public:
  enum class Type {
    AUTO,
    AUTOMAXTYPE,
    AUTODAYORTIME,
    NODAY,
    ONLYDAY,
    ONLYHOURS,
    ONLYMINS,
    ONLYSECONDS,
    MINSSCONDS
  };

  // A duration as text. One below 0 counts as 0.
  static std::string format(int64_t seconds, Type style = Type::AUTO);
  // Midnight of a date, in shifted seconds.
  static int64_t getTimeByDate(int64_t yyyymmdd) { return base::Date::fromNumber(yyyymmdd).toSeconds(); }

  void setDeviationTime(int64_t serverUtcTime);
  int64_t getDeviationTime() const { return _offset; }
  // A text such as "MST+8".
  void setTimeZone(std::string zone) { _zone = std::move(zone); }
  const std::string& getTimeZone() const { return _zone; }

  int64_t getCurServerUtcTime() const;
  // Seconds left until then; negative once it has passed.
  int64_t DiffWithServerTime(int64_t utcTime) const;

  // All that follows gives shifted seconds.
  int64_t getTime(int64_t utcTime) const;
  int64_t getCurServerTime() const { return getTime(getCurServerUtcTime()); }
  base::Date getCurServerTimeAsTable() const { return base::Date::fromSeconds(getCurServerTime()); }

  void setServerOpenTime(int64_t utcTime, const std::string& zone);
  std::optional<int64_t> getServerOpenTime() const { return _serverOpenTime; }
  void setPlayerCreateTime(int64_t utcTime) { _playerCreateTime = getTime(utcTime); }
  std::optional<int64_t> getPlayerCreateTime() const { return _playerCreateTime; }

private:
  int64_t _offset = 0;
  std::string _zone = "MST+8";
  std::optional<int64_t> _serverOpenTime;
  std::optional<int64_t> _playerCreateTime;
};

}  // namespace client
