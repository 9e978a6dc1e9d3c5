#include "base/NameKey.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>
#include <unicode/uversion.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace base {
namespace {

// Raised whenever the judgement below changes, so that stored keys are made again.
constexpr int kRevision = 4;

// Shows as blank room but is no blank to the text rules, so it would hide in a name.
constexpr UChar32 kBrailleBlank = 0x2800;

[[noreturn]] void fail(const char* what, UErrorCode status) {
  throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

bool isInvisible(UChar32 character) {
  return u_charType(character) == U_FORMAT_CHAR ||
         u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isHidden(UChar32 character) {
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED: return true;
    default: return isInvisible(character) || character == kBrailleBlank;
  }
}

bool isMark(UChar32 character) {
  const auto type = u_charType(character);
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// A mark that composes with its letter is part of that letter ("é"); one that is left over after composing
// must at least sit on a letter that takes marks. On an ideograph or a blank, or with nothing under it, it
// only disguises the name.
bool hasStrayMark(const icu::UnicodeString& composed) {
  UChar32 base = U_SENTINEL;
  for (int32_t at = 0; at < composed.length(); at = composed.moveIndex32(at, 1)) {
    const UChar32 character = composed.char32At(at);
    if (!isMark(character)) {
      base = character;
      continue;
    }
    if (base == U_SENTINEL || !u_isalpha(base) || u_hasBinaryProperty(base, UCHAR_IDEOGRAPHIC)) return true;
  }
  return false;
}

const icu::Normalizer2& composing() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) fail("no Unicode composition", status);
  return *normalizer;
}

const icu::Normalizer2& compatibility() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) fail("no Unicode normalisation", status);
  return *normalizer;
}

const icu::Normalizer2& caseFolding() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) fail("no Unicode case folding", status);
  return *normalizer;
}

// The look-alike data of the Unicode security mechanisms. Its skeletons may be taken from many threads at
// once.
const USpoofChecker& lookAlikes() {
  static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), uspoof_close);
    if (U_FAILURE(status)) fail("no look-alike data", status);
    return opened;
  }();
  return *checker;
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&lookAlikes(), 0, text, skeleton, &status);
  if (U_FAILURE(status)) fail("no skeleton", status);
  return skeleton;
}

// The look-alike data leaves the small capitals ("ɢᴍ") apart from the capitals they are drawn as. Their
// character names pair them: "LATIN LETTER SMALL CAPITAL G" is drawn as "LATIN CAPITAL LETTER G".
const std::unordered_map<UChar32, UChar32>& smallCapitals() {
  static const auto capitals = [] {
    std::unordered_map<UChar32, UChar32> found;
    const auto pair = [](void* context, UChar32 character, UCharNameChoice, const char* name,
                         int32_t) -> UBool {
      constexpr std::string_view kSmall = " LETTER SMALL CAPITAL ";
      const char* small = std::strstr(name, kSmall.data());
      if (!small) return true;
      const std::string capital =
          std::string(name, small) + " CAPITAL LETTER " + std::string(small + kSmall.size());
      UErrorCode status = U_ZERO_ERROR;
      const UChar32 drawnAs = u_charFromName(U_UNICODE_CHAR_NAME, capital.c_str(), &status);
      if (U_SUCCESS(status))
        (*static_cast<std::unordered_map<UChar32, UChar32>*>(context))[character] = drawnAs;
      return true;
    };
    UErrorCode status = U_ZERO_ERROR;
    u_enumCharNames(0, UCHAR_MAX_VALUE + 1, pair, &found, U_UNICODE_CHAR_NAME, &status);
    if (U_FAILURE(status)) fail("no character names", status);
    return found;
  }();
  return capitals;
}

// "呂布" and "吕布" differ by a stroke, and are one name to a reader either way; the look-alike data does not
// join every such pair, the variants of the two writing systems do.
void simplify(icu::UnicodeString& text) {
  static std::mutex mutex;
  static const std::unique_ptr<icu::Transliterator> simplifying = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !made) fail("no simplified characters", status);
    return made;
  }();
  const std::lock_guard lock(mutex);
  simplifying->transliterate(text);
}

// Forms of an ideograph that differ from its usual one by a stroke or a dot, which neither the look-alike
// data nor the simplified characters join: "髙" is "高" and "𠮷" is "吉" to a reader of a name. So are the
// radicals drawn as a whole ideograph that the look-alike data leaves apart from it: "⺩" is "王".
void unifyVariants(icu::UnicodeString& text) {
  static const std::unordered_map<UChar32, UChar32> usual = {
      {U'髙', U'高'}, {U'﨑', U'崎'}, {U'戸', U'户'}, {U'靑', U'青'}, {U'曽', U'曾'}, {U'旣', U'既'},
      {U'槪', U'概'}, {U'淸', U'清'}, {U'卽', U'即'}, {U'緖', U'緒'}, {U'姫', U'姬'}, {U'歩', U'步'},
      {U'尙', U'尚'}, {U'舎', U'舍'}, {U'衞', U'衛'}, {U'𠮷', U'吉'}, {U'飮', U'飲'}, {U'曺', U'曹'},
      {U'敎', U'教'}, {U'⺩', U'王'}, {U'⺝', U'月'}, {U'⺼', U'月'}, {U'⺜', U'日'}, {U'⻦', U'鸟'},
      {U'⻧', U'卤'}, {U'⻪', U'黾'}, {U'⻆', U'角'}, {U'⻗', U'雨'}, {U'⻣', U'骨'}, {U'⺬', U'示'},
  };
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 character = text.char32At(at);
    const auto found = usual.find(character);
    if (found == usual.end()) continue;
    text.replace(at, U16_LENGTH(character), found->second);
  }
}

icu::UnicodeString normalised(const icu::Normalizer2& normalizer, const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString result = normalizer.normalize(text, status);
  if (U_FAILURE(status)) fail("no Unicode normalisation", status);
  return result;
}

// The name without its invisible format characters, its blanks trimmed at both ends and run together within.
icu::UnicodeString visiblePart(std::string_view name) {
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
  return visible;
}

}  // namespace

std::string nameKey(std::string_view name) {
  icu::UnicodeString key = normalised(compatibility(), visiblePart(name));
  for (int32_t at = 0; at < key.length(); at = key.moveIndex32(at, 1)) {
    const auto capital = smallCapitals().find(key.char32At(at));
    if (capital != smallCapitals().end()) key.replace(at, U16_LENGTH(capital->first), capital->second);
  }
  unifyVariants(key);
  simplify(key);
  // Case and look are judged apart and do not agree: "I" passes for "l" but is the capital of "i". So the
  // capitals' look-alikes are joined first, in a form of the name that has no case left ("GМ" with a
  // Cyrillic capital is "GM", and "Тom" is "TOM" as "Tom" and "tom" are); the small letters' look-alikes then
  // in the folded case ("m" passes for "rn").
  key.toUpper(icu::Locale::getRoot());
  key = skeletonOf(normalised(caseFolding(), skeletonOf(key)));
  std::string bytes;
  key.toUTF8String(bytes);
  return bytes;
}

bool showsAnything(std::string_view name) { return !visiblePart(name).isEmpty(); }

std::string nameKeyVersion() {
  UVersionInfo library;
  UVersionInfo unicode;
  u_getVersion(library);
  u_getUnicodeVersion(unicode);
  char libraryText[U_MAX_VERSION_STRING_LENGTH];
  char unicodeText[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(library, libraryText);
  u_versionToString(unicode, unicodeText);
  return std::to_string(kRevision) + " icu " + libraryText + " unicode " + unicodeText;
}

bool isPlainText(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto size = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < size;) {
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    if (character < 0 || isHidden(character)) return false;
  }
  return !hasStrayMark(
      normalised(composing(), icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()))));
}

}  // namespace base
