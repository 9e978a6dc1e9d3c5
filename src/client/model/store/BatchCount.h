#pragma once

#include <string_view>

namespace client {

// The number of batches that the store's buy dialog asks for, between its minimum and maximum.
class BatchCount {
public:
  // Until a cell sets one.
  static constexpr int kUnsetMaximum = 10;

  int count() const { return _count; }
  int maximum() const { return _maximum; }
  void setMaximum(int maximum) { _maximum = maximum; }

  void minus();
  void plus();
  void toMaximum();
  // What the player typed; a text that is no number counts as 0.
  void type(std::string_view text);

private:
  int _count = 1;
  int _minimum = 0;
  int _maximum = kUnsetMaximum;
};

}  // namespace client
