#include "base/NameKey.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace base {
namespace {

bool isInvisible(UChar32 character) {
  return u_charType(character) == U_FORMAT_CHAR ||
         u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isHidden(UChar32 character) {
  const auto type = u_charType(character);
  return isInvisible(character) || type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR ||
         type == U_PARAGRAPH_SEPARATOR;
}

// Compatibility forms and case folded, and what is ignorable dropped, in one step.
const icu::Normalizer2& folding() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("no Unicode normalisation: ") + u_errorName(status));
  return *normalizer;
}

}  // namespace

std::string nameKey(std::string_view name) {
  const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
  icu::UnicodeString visible;
  bool isAfterBlank = true;  // Drops blanks at the start.
  for (int32_t at = 0; at < typed.length(); at = typed.moveIndex32(at, 1)) {
    const UChar32 character = typed.char32At(at);
    if (isInvisible(character)) continue;
    const bool isBlank = u_isUWhiteSpace(character);
    if (!isBlank || !isAfterBlank) visible.append(isBlank ? UChar32{' '} : character);
    isAfterBlank = isBlank;
  }
  if (visible.endsWith(icu::UnicodeString(u' '))) visible.truncate(visible.length() - 1);
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded = folding().normalize(visible, status);
  std::string key;
  (U_SUCCESS(status) ? folded : visible).toUTF8String(key);
  return key;
}

bool isPlainText(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto size = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < size;) {
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    if (character < 0 || isHidden(character)) return false;
  }
  return true;
}

}  // namespace base
