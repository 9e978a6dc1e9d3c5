#pragma once

#include <cstdint>
#include <string>

namespace client {

// "05:07:09". A time that has run out reads as zero.
std::string clockText(int64_t seconds);
// Up to a whole day as a clock, and beyond that as the number of days begun.
std::string timeLeftText(int64_t seconds);

}  // namespace client
