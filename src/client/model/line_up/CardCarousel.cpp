#include "client/model/line_up/CardCarousel.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"

namespace client::card_carousel {

int ringSize(bool inLineUp, int cardCount) { return inLineUp ? kRing : std::max(kRing, cardCount); }

std::array<int, 3> cellPlaces(int selected, int ring) {
  std::array<int, 3> places{};
  for (int cell = 0; cell < 3; ++cell) {
    // The ring counts from 1: the place before the first is the last.
    int place = selected + cell;
    if (place < 1) place = ring;
    if (place > ring) place = 1;
    places[cell] = place - 1;
  }
  return places;
}

Swipe swipeOf(float offset) {
  if (std::abs(offset) <= kTapSlack) return Swipe::Tap;
  return offset < 0 ? Swipe::Previous : Swipe::Next;
}

int targetOf(int selected, Swipe swipe, int ring) {
  if (swipe == Swipe::Previous) return selected - 1 < 0 ? ring - 1 : selected - 1;
  if (swipe == Swipe::Next) return selected + 1 >= ring ? 0 : selected + 1;
  return selected;
}

std::string verticalName(std::string_view name) {
  std::string lines;
  // By whole characters, whatever their length in bytes; a byte of no valid character is left out.
  for (const std::string_view character : base::utf8::characters(name)) {
    std::string_view rest = character;
    if (base::utf8::next(rest) == base::utf8::kReplacement && character != "\xEF\xBF\xBD") continue;
    lines += character;
    lines += '\n';
  }
  return lines;
}

}  // namespace client::card_carousel
