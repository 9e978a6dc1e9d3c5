/*
 * Decodes and encodes UTF-8. All reading goes through next(), which takes at least one byte off
 * the text, so the loops end and agree on what one character is. A malformed sequence costs only
 * its first byte, and the bytes after it are read again on their own.
 */
#include "base/Utf8.h"

#include <bit>

namespace base::utf8 {
namespace {

// The smallest code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t next(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones count the bytes of the sequence: 0xE9 has three, so two follow. A stray
  // continuation byte has one, which gives 0 and is refused below.
  const size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacement;
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms, as C0 80 for 0, which is below 0x80, and surrogates and codes past
  // 0x10FFFF.
  if (code < kSmallest[following] || !isScalar(code)) return kReplacement;
  // The following bytes are taken only now, so that each failure above leaves them in the text.
  text.remove_prefix(following);
  return code;
}

size_t length(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) next(text);
  return count;
}

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    // The pieces are views into the caller's text and last no longer than it does.
    result.push_back(prefix(text, 1));
    text.remove_prefix(result.back().size());
  }
  return result;
}

std::string_view prefix(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) next(rest);
  return text.substr(0, text.size() - rest.size());
}

std::u32string decode(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += next(text);
  return codePoints;
}

std::string encode(std::u32string_view codePoints) {
  std::string text;
  for (char32_t code : codePoints) {
    if (!isScalar(code)) code = kReplacement;
    int following = static_cast<int>(std::ranges::upper_bound(kSmallest, code) - kSmallest.begin()) - 1;
    // The low byte of the shifted 0xFF80 is the lead's mark. For U+00E9 one byte follows: 0xC0 | 3
    // gives C3, and the loop adds A9.
    text += static_cast<char>(following == 0 ? code : 0xFF80 >> following | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return text;
}

}  // namespace base::utf8
