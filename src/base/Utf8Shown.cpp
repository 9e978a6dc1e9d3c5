/*
 * Walks the text with next(), asks ICU what kind each character is, and copies the bytes of those
 * that stay.
 */
#include "base/Utf8Shown.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "base/Utf8.h"

namespace base::utf8 {
namespace {

bool isHidden(UChar32 character) {
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR: return true;
    // Catches what is drawn as nothing but has another type, such as the variation selectors,
    // which count as marks.
    default: return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

}  // namespace

std::string shown(std::string_view text, LineBreaks breaks) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const std::string_view rest = text;
    const char32_t character = next(text);
    // What next() has just taken off the front, as it stood in the text.
    const std::string_view bytes = rest.substr(0, rest.size() - text.size());
    // The line break is a control character itself, so `breaks` decides on it before isHidden()
    // could refuse it.
    if (character == U'\n' ? breaks == LineBreaks::Dropped : isHidden(static_cast<UChar32>(character)))
      continue;
    // A lone byte is decoded as the replacement character, which is three bytes long.
    if (character == kReplacement)
      kept += encode(std::u32string(1, kReplacement));
    else
      kept += bytes;
  }
  return kept;
}

}  // namespace base::utf8
