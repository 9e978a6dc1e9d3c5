#include "engine/render/WideKernels.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TRELVONIC_WIDE 1
#endif

namespace engine::wide {

namespace {

// Each channel of a pixel times a factor of 255ths, rounded as pixman rounds.
uint32_t times(uint32_t value, uint32_t factor) {
  const uint32_t t = value * factor + 0x80;
  return (t + (t >> 8)) >> 8;
}

constexpr int kRowsAhead = 2;

uint32_t laidOver(uint32_t upper, uint32_t beneath) {
  const uint32_t rest = 255 - (upper >> 24);
  if (rest == 0) return upper;
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sum = (upper >> shift & 0xff) + times(beneath >> shift & 0xff, rest);
    result |= std::min(sum, 255u) << shift;
  }
  return result;
}

#if defined(TRELVONIC_WIDE)
#define WIDE __attribute__((target("avx2")))

// `times` in every 16-bit lane.
WIDE inline __m256i timesWide(__m256i values, __m256i factors) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(values, factors), _mm256_set1_epi16(0x80));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// The upper pixels' alpha in the 16-bit lanes of their four channels: `low` for the first two pixels of each
// half of the eight, as unpacking the low bytes lays them, and `high` for the last two.
struct Alphas {
  __m256i low, high;
};

// Eight pixels laid over those beneath them.
WIDE inline __m256i laidOverEight(__m256i light, __m256i under, const Alphas& alphas) {
  const __m256i full = _mm256_set1_epi16(255), zero = _mm256_setzero_si256();
  const __m256i low = timesWide(_mm256_unpacklo_epi8(under, zero),
                                _mm256_sub_epi16(full, _mm256_shuffle_epi8(light, alphas.low)));
  const __m256i high = timesWide(_mm256_unpackhi_epi8(under, zero),
                                 _mm256_sub_epi16(full, _mm256_shuffle_epi8(light, alphas.high)));
  return _mm256_adds_epu8(light, _mm256_packus_epi16(low, high));
}

WIDE void layOverRow(const uint32_t* upper, uint32_t* target, int width) {
  const Alphas alphas{_mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1,
                                       3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1),
                      _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1,
                                       11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1)};
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i light = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + x));
    auto* out = reinterpret_cast<__m256i*>(target + x);
    // Opaque pixels replace what lies beneath, and clear ones leave it.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(light, opaque), opaque)) == -1) {
      _mm256_storeu_si256(out, light);
    } else if (!_mm256_testz_si256(light, light)) {
      _mm256_storeu_si256(out, laidOverEight(light, _mm256_loadu_si256(out), alphas));
    }
  }
  // The last few pixels are read and written through a mask; the lanes beyond them are neither.
  if (const int rest = width - x; rest > 0) {
    const __m256i mask =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i light = _mm256_maskload_epi32(reinterpret_cast<const int*>(upper + x), mask);
    const __m256i under = _mm256_maskload_epi32(reinterpret_cast<const int*>(target + x), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(target + x), mask, laidOverEight(light, under, alphas));
  }
}

WIDE void blendDownWide(const uint32_t* upper, const uint32_t* lower, int columns, uint16_t toUpper,
                        uint16_t toLower, uint16_t* out) {
  const __m256i up = _mm256_set1_epi16(static_cast<int16_t>(toUpper));
  const __m256i down = _mm256_set1_epi16(static_cast<int16_t>(toLower));
  int x = 0;
  for (; x + 4 <= columns; x += 4) {
    const __m256i above = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x)));
    const __m256i below = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * x),
                        _mm256_add_epi16(_mm256_mullo_epi16(above, up), _mm256_mullo_epi16(below, down)));
  }
  for (; x < columns; ++x) {
    for (int channel = 0; channel < 4; ++channel) {
      out[4 * x + channel] = static_cast<uint16_t>((upper[x] >> (8 * channel) & 0xff) * toUpper +
                                                   (lower[x] >> (8 * channel) & 0xff) * toLower);
    }
  }
}

// Four pixels at a time: the two even ones weigh the columns at their left and right by 1 and 3, and the two
// odd ones the next two by 3 and 1. Each half of the lanes holds one even and one odd pixel.
WIDE int addAcrossWide(const uint16_t* blended, const uint32_t* under, uint32_t* row, int pixels) {
  const __m256i evenWeights = _mm256_setr_epi16(1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 3);
  const __m256i oddWeights = _mm256_setr_epi16(3, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 1);
  int x = 0;
  for (; x + 4 <= pixels; x += 4, blended += 8) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended + 4));
    const __m128i third = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended + 8));
    const __m256i evenSums = _mm256_mullo_epi16(_mm256_set_m128i(second, first), evenWeights);
    const __m256i oddSums = _mm256_mullo_epi16(_mm256_set_m128i(third, second), oddWeights);
    const __m256i sums =
        _mm256_add_epi16(_mm256_unpacklo_epi64(evenSums, oddSums), _mm256_unpackhi_epi64(evenSums, oddSums));
    const __m256i light = _mm256_srli_epi16(sums, 4);
    // The four pixels lie in the low eight bytes of each half.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(light, light), 0b1000);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                     _mm_adds_epu8(_mm256_castsi256_si128(packed),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + x))));
  }
  return x;
}
#endif

}  // namespace

namespace {
bool allowed = true;
}  // namespace

bool haveWideKernels() {
#if defined(TRELVONIC_WIDE)
  static const bool have = __builtin_cpu_supports("avx2");
  return have && allowed;
#else
  return false;
#endif
}

void allowWideKernels(bool allow) { allowed = allow; }

void layOver(const uint32_t* upper, ptrdiff_t upperPitch, uint32_t* target, ptrdiff_t targetPitch, int width,
             int height) {
  for (int y = 0; y < height; ++y) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(upper) + y * upperPitch);
    // The rows below, while this one is laid: pictures kept at the size shown are read from memory.
    if (y + kRowsAhead < height)
      askFor(reinterpret_cast<const uint8_t*>(from) + kRowsAhead * upperPitch, width * 4);
    auto* onto = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target) + y * targetPitch);
#if defined(TRELVONIC_WIDE)
    if (haveWideKernels()) {
      layOverRow(from, onto, width);
      continue;
    }
#endif
    for (int x = 0; x < width; ++x) onto[x] = laidOver(from[x], onto[x]);
  }
}

void blendDown(const uint32_t* upper, const uint32_t* lower, int columns, uint16_t toUpper, uint16_t toLower,
               uint16_t* out) {
#if defined(TRELVONIC_WIDE)
  if (haveWideKernels()) return blendDownWide(upper, lower, columns, toUpper, toLower, out);
#endif
  for (int x = 0; x < columns; ++x) {
    for (int channel = 0; channel < 4; ++channel) {
      out[4 * x + channel] = static_cast<uint16_t>((upper[x] >> (8 * channel) & 0xff) * toUpper +
                                                   (lower[x] >> (8 * channel) & 0xff) * toLower);
    }
  }
}

int addAcross(const uint16_t* blended, const uint32_t* under, uint32_t* row, int pixels) {
#if defined(TRELVONIC_WIDE)
  if (haveWideKernels()) return addAcrossWide(blended, under, row, pixels);
#endif
  // Without wide lanes the caller does them all, as it does its last few.
  (void)blended, (void)under, (void)row, (void)pixels;
  return 0;
}

}  // namespace engine::wide
