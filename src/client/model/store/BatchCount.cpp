/*
 * Steps, jumps or parses the batch count and holds each result against the maximum in force at
 * that moment.
 */
#include "client/model/store/BatchCount.h"

#include <algorithm>
#include <charconv>

namespace client {

void BatchCount::minus() {
  if (_count <= 0) return;
  _count = _count - 1 > 0 ? _count - 1 : _minimum;
}

void BatchCount::plus() { _count = std::min(_count + 1, _maximum); }

void BatchCount::toMaximum() {
  if (_maximum > 0) _count = _maximum;
}

void BatchCount::type(std::string_view text) {
  long long typed = 0;
  // Parsing stops at the first character that is no digit, so "12x" counts as 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  if (error != std::errc() && error != std::errc::result_out_of_range) typed = 0;
  // An overflow leaves `typed` unwritten; one above the maximum makes the clamp below choose the
  // maximum.
  if (error == std::errc::result_out_of_range) typed = _maximum + 1LL;
  _count = typed > _maximum ? _maximum : typed > 0 ? static_cast<int>(typed) : _minimum;
}

}  // namespace client
