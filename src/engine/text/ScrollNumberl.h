#pragma once

#include "engine/text/Label.h"

namespace engine {

// A number that rolls to each new value, anchored at its left middle.
class ScrollNumberl : public Label {
public:
  // `digits` is the most that it ever shows.
  ScrollNumberl(float fontSize, Color color, int digits);
  static std::shared_ptr<ScrollNumberl> createScrollLabel(float fontSize, Color color, int digits) {
    return make<ScrollNumberl>(fontSize, color, digits);
  }

  int64_t number() const { return _number.value_or(0); }
  // From a million on it counts in `unit`, the word for ten thousand. The first value shows at once.
  void setNumber(int64_t number, std::string unit = {});

protected:
  void onCleanup() override { show(number()); }

private:
  void show(int64_t value);

  int64_t _largest;
  std::optional<int64_t> _number;
  int64_t _shown = 0;
  std::string _unit;
};

}  // namespace engine
