/*
 * Loads the text table of the configured language and looks texts up in it. init must run before a
 * lookup can find anything; _tr then fills placeholders and reports missing keys, while _tran
 * quietly falls back to the key.
 */
#include "client/framework/Localization.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"

namespace client {
namespace {

constexpr int kTraditionalChineseCode = 2;
constexpr int kJapaneseCode = 3;
// Indexed by LanguageType, so the order must match the enum: code 2 gives BIG5, index 1, and so
// "zhtw".
constexpr std::array kTableNames{"zhcn", "zhtw", "jpn"};

}  // namespace

LanguageType Localization::getLanguageType() {
  switch (initData(InitData::Language)) {
    case kTraditionalChineseCode: return LanguageType::BIG5;
    case kJapaneseCode: return LanguageType::JPN;
    // Other codes fall back to simplified Chinese.
    default: return LanguageType::ZHCN;
  }
}

void Localization::init() {
  base::log::info("==== language code:{}", initData(InitData::Language));
  _language = kTableNames[static_cast<size_t>(getLanguageType())];
  const std::string file = "localization/" + _language;
  try {
    nlohmann::json::parse(base::Files::Instance().read(file)).get_to(_currentLanguage);
  } catch (const nlohmann::json::exception& failure) {
    // Malformed JSON and values of the wrong type both end here, and the new error names the file.
    throw base::FileError(file, failure.what());
  }
  // Added after the parse, which replaces the map's content; these names win over equal keys of
  // the file.
  for (const auto& [key, name] : SEVER_LISTS_NAME) _currentLanguage[std::string(key)] = name;
}

const std::string* Localization::find(const TextKey& key) const {
  const auto entry = _currentLanguage.find(key.text);
  return entry == _currentLanguage.end() ? nullptr : &entry->second;
}

std::string _tr(const TextKey& key, std::initializer_list<text_format::Variable> variables,
                std::initializer_list<TextValue> arguments) {
  if (key.text.empty()) throw std::invalid_argument("a text key must not be empty");
  if (const auto* text = Localization::Instance().find(key))
    return text_format::named(*text, variables, arguments);

  base::log::error("Can not found word for key:{}", key.text);
  std::string shown = key.text;
  // A missing key "a%b" is shown as "a b".
  std::ranges::replace(shown, '%', ' ');
  return shown;
}

std::string _tran(const TextKey& key) {
  // Uses find instead of Instance, so a missing service is a case handled here and gives the key
  // back.
  const auto* localization = base::Service<Localization>::find();
  const auto* text = localization ? localization->find(key) : nullptr;
  return text ? *text : key.text;
}

}  // namespace client
