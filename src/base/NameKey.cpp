#include "base/NameKey.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace base {
namespace {

bool isInvisible(UChar32 character) {
  return u_charType(character) == U_FORMAT_CHAR ||
         u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

const icu::Normalizer2& compatibility() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("no Unicode normalisation: ") + u_errorName(status));
  return *normalizer;
}

}  // namespace

std::string nameKey(std::string_view name) {
  const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
  icu::UnicodeString visible;
  for (int32_t at = 0; at < typed.length(); at = typed.moveIndex32(at, 1)) {
    if (const UChar32 character = typed.char32At(at); !isInvisible(character)) visible.append(character);
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded = compatibility().normalize(visible, status);
  std::string key;
  (U_SUCCESS(status) ? folded : visible).toUTF8String(key);
  return key;
}

}  // namespace base
