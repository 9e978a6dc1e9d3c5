#pragma once

#include <cstddef>
#include <cstdint>

// The painter's busiest loops, worked eight pixels at a time where the processor has 256-bit integer lanes.
// Each gives the very pixels of the narrower way that the painter takes elsewhere: the same sums, rounded
// alike. Callers ask `haveWideKernels()` first and take their own way when it is false.
namespace engine::wide {

bool haveWideKernels();
// Whether they are taken where the processor has them; the tests take the narrow ways too.
void allowWideKernels(bool allowed);

// Asks for the bytes to be brought into the processor's cache, ahead of their use: a line at a time, each
// asked for by one instruction where it is called.
inline void askFor(const void* bytes, ptrdiff_t count) {
  const auto* first = static_cast<const char*>(bytes);
  for (ptrdiff_t at = 0; at < count; at += 64) __builtin_prefetch(first + at, 0, 3);
}

// Lays premultiplied pixels over others, row by row, as pixman lays them: each channel of the pixel beneath
// times what the upper pixel leaves of 255, rounded as pixman rounds, plus the upper's, up to 255. Pitches
// are in bytes.
void layOver(const uint32_t* upper, ptrdiff_t upperPitch, uint32_t* target, ptrdiff_t targetPitch, int width,
             int height);

// Each channel of `columns` pixels of the upper row times `toUpper`, plus the lower's times `toLower`, in
// 16-bit lanes, four to a pixel.
void blendDown(const uint32_t* upper, const uint32_t* lower, int columns, uint16_t toUpper, uint16_t toLower,
               uint16_t* out);

// From the sums of `blendDown` at half the frame's width, from the coarse column left of the first pixel:
// `pixels` pixels, the first even, each weighed 1 and 3 (even) or 3 and 1 (odd) across its two coarse
// neighbours, divided by 16 and added to the pixel of `under`, up to 255, onto `row`. Gives how many it did,
// a multiple of four, and none without wide lanes; the caller does the rest.
int addAcross(const uint16_t* blended, const uint32_t* under, uint32_t* row, int pixels);

}  // namespace engine::wide
