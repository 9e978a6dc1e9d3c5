/*
 * Checks whether a typed name has the form of an e-mail address or a telephone number, and
 * shortens long names for display. The checks look at the form alone and work on bytes, without
 * allocating.
 */
#include "client/model/account/AccountName.h"

#include <algorithm>

#include "client/framework/Localization.h"

namespace client::AccountName {
namespace {

constexpr size_t kShortestEmail = 6;
constexpr size_t kTelDigits = 11;
constexpr int kMostDomainDots = 3;
constexpr size_t kLongestWhole = 34;
constexpr size_t kTailStart = 22;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLocalCharacter(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

bool isRightLocalPart(std::string_view part) {
  if (part.empty()) return false;
  // In Japanese any non-empty local part without white space passes, so the limits on dots and
  // characters below do not apply.
  if (Localization::getLanguageType() == LanguageType::JPN)
    return part.find_first_of(" \t\n\v\f\r") == part.npos;
  return part.front() != '.' && std::ranges::all_of(part, isLocalCharacter);
}

bool isRightDomain(std::string_view domain) {
  const auto dots = std::ranges::count(domain, '.');
  // One to three dots are allowed, none at an edge or side by side: "b.cd" passes, "b" and "b..cd"
  // do not.
  return dots >= 1 && dots <= kMostDomainDots && !domain.starts_with('.') && !domain.ends_with('.') &&
         domain.find("..") == domain.npos && domain.find('@') == domain.npos;
}

}  // namespace

bool isRightUserName(std::string_view name) { return isRightEmail(name) || isRightTel(name); }

bool isRightEmail(std::string_view name) {
  // The split is at the first '@'; a second one lands in the domain and is refused there.
  const size_t at = name.find('@');
  return name.size() >= kShortestEmail && at != name.npos && isRightLocalPart(name.substr(0, at)) &&
         isRightDomain(name.substr(at + 1));
}

bool isRightTel(std::string_view name) {
  return name.size() == kTelDigits && std::ranges::all_of(name, isDigit);
}

std::string shortened(std::string_view name) {
  if (name.size() <= kLongestWhole) return std::string(name);
  return std::string(name.substr(0, name.size() - kLongestWhole))
      .append("...")
      .append(name.substr(kTailStart));
}

}  // namespace client::AccountName
