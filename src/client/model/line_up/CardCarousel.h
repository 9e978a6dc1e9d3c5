#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace client::card_carousel {

// The places of the card detail's ring: 8, or every idle card when there are more.
inline constexpr int kRing = 8;
// A drag no longer than this is a tap.
inline constexpr float kTapSlack = 10;

int ringSize(bool inLineUp, int cardCount);

// The list places, from 0, that the previous, centre and next cells show around the selected place.
std::array<int, 3> cellPlaces(int selected, int ring);

enum class Swipe { Tap, Previous, Next };
// By how far the centre cell was dragged: left of its start is positive.
Swipe swipeOf(float offset);
// The place a swipe leads to, round the ring.
int targetOf(int selected, Swipe swipe, int ring);

// A name written top to bottom: each character on a line of its own.
std::string verticalName(std::string_view name);

}  // namespace client::card_carousel
