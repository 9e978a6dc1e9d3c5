#pragma once

#include <array>
#include <initializer_list>
#include <unordered_map>

#include "base/Service.h"
#include "client/common/Strings.h"
#include "client/framework/TextFormat.h"

namespace client {

enum class LanguageType { ZHCN, BIG5, JPN };

// A key of the text table, a word or a number; where the table has no entry, the text itself.
struct TextKey {
  TextKey(const char* key) : text(key) {}
  TextKey(std::string key) : text(std::move(key)) {}
  TextKey(std::string_view key) : text(key) {}
  TextKey(int key) : text(std::to_string(key)) {}
  TextKey(Strings key) : TextKey(static_cast<int>(key)) {}

  std::string text;
};

// The text table of the build's language, which a configuration value chooses.
class Localization : public base::Service<Localization> {
public:
  // Throws when the table cannot be loaded.
  void init();

  static LanguageType getLanguageType();
  const std::string& language() const { return _language; }
  // Null for a key without a text.
  const std::string* find(const TextKey& key) const;

private:
  std::string _language;
  std::unordered_map<std::string, std::string> _currentLanguage;
};

// The key's text with its placeholders filled: `_tr("area %{count}", {{"count", 3}})`. A missing key is
// logged as an error and shown in place of its text.
std::string _tr(const TextKey& key, std::initializer_list<text_format::Variable> variables = {},
                std::initializer_list<TextValue> arguments = {});

// The key's text; the key itself when there is none.
std::string _tran(const TextKey& key);

// Looks the format up as a key, then fills it printf-style, with positional placeholders.
template <class... Args>
std::string formatText(const TextKey& format, const Args&... arguments) {
  return text_format::positional(_tran(format),
                                 std::array<TextValue, sizeof...(Args)>{TextValue(arguments)...});
}

// Printf-style alone: no look-up and no placeholders.
template <class... Args>
std::string raw_format(std::string_view format, const Args&... arguments) {
  return text_format::plain(format, std::array<TextValue, sizeof...(Args)>{TextValue(arguments)...});
}

template <class... Args>
std::string raw_format_tran(const TextKey& format, const Args&... arguments) {
  return raw_format(_tran(format), arguments...);
}

}  // namespace client
