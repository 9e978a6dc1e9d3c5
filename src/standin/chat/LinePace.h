#pragma once

#include <algorithm>
#include <cstdint>

namespace standin {

// How many lines may still be said at once, earned back one at a time: a burst of `atOnce` lines, and then
// one more every `secondsPerLine`.
class LinePace {
public:
  constexpr LinePace(int64_t atOnce, int64_t secondsPerLine, int64_t now)
      : _atOnce(atOnce), _secondsPerLine(secondsPerLine), _lines(atOnce), _since(now) {}

  bool hasLine(int64_t now) {
    earn(now);
    return _lines > 0;
  }
  // Only after `hasLine` said yes.
  void take() { --_lines; }
  // Nothing said lately is still counted against it: forgetting it changes nothing.
  bool isFull(int64_t now) const { return _lines + earnedBy(now) >= _atOnce; }

private:
  int64_t earnedBy(int64_t now) const { return (now - std::min(_since, now)) / _secondsPerLine; }
  void earn(int64_t now) {
    const int64_t earned = earnedBy(now);
    _since = std::min(_since, now);  // The clock may have been set back.
    if (earned <= 0) return;
    _lines = std::min(_atOnce, _lines + earned);
    _since += earned * _secondsPerLine;
  }

  int64_t _atOnce;
  int64_t _secondsPerLine;
  int64_t _lines;
  int64_t _since;
};

}  // namespace standin
