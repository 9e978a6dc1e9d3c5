/*
 * Looks up the code word of a reply in a fixed table and returns its localized text, toasting it
 * on request. The search goes through the caller's category first and then through GLOBAL, so a
 * word shared by several categories needs one row. A word found in neither still gives a readable
 * text, marked as not known.
 */
#include "client/model/ServerError.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"

namespace client::ServerError {
namespace {

struct Entry {
  Type category;
  std::string_view word;
  TextKey key;
};

const Entry kEntries[] = {
    {Type::GLOBAL, "NEED_MORE_COIN", "need_more_coin"},
    {Type::GLOBAL, "NEED_MORE_MONEY", "need_more_money"},
    {Type::GLOBAL, "NEED_MORE_POINT", "need_more_tallent"},
    {Type::GLOBAL, "PLAYER_LEVEL_LIMIT", "player_level_limit"},
    {Type::GLOBAL, "SYSTEM_ERROR", "system error"},
    {Type::TALENT_BLANK, "BANK_IN_LEVEL_UP", Strings::ERROR_BANK_IN_LEVEL_UP},
    {Type::TALENT_BLANK, "BANK_NOT_LEVEL_UP", Strings::ERROR_BANK_NOT_LEVEL_UP},
    {Type::TALENT_BLANK, "BANK_MAX_LEVEL", Strings::ERROR_BANK_MAX_LEVEL},
    {Type::TALENT_BLANK, "ERROR_BANK_FULL", Strings::ERROR_BANK_FULL},
    {Type::TALENT_BLANK, "NEED_USED_MORE_POINT", Strings::ERROR_TALENT_NEED_MORE},
    {Type::TALENT_BLANK, "NEED_CONDITION_TALENT", Strings::ERROR_TALENT_NEED_CONDITION},
    {Type::TALENT_BLANK, "OTHER_TALENT_LEVEL_UP", Strings::ERROR_TALENT_OTHER_LEVEL_UP},
    {Type::TALENT_BLANK, "TALENT_NOT_LEVEL_UP", Strings::ERROR_TALENT_NOT_LEVEL_UP},
    {Type::TALENT_BLANK, "NOT_FOUND_TALENT", Strings::ERROR_TALENT_NOT_FOUND},
    {Type::TALENT_BLANK, "TALENT_IS_LEARED", Strings::ERROR_TALENT_IS_LEARED},
    {Type::TALENT_BLANK, "ERROR_NO_PRODUCT", Strings::ERROR_TALENT_NO_PRODUCT},
    {Type::TALENT_BLANK, "TALENT_ID_NOT_LEARN", Strings::ERROR_TALENT_ID_NOT_LEARN},
    {Type::ARENA, "LEVEL_LIMIT", "player_level_limit"},
    {Type::ARENA, "LIMIT_SEARCH", "LIMIT_SEARCH"},
    {Type::ARENA, "NOT_OPEN_TIME", "NOT_OPEN_TIME"},
    {Type::ACTIVITYBOSS, "NOT_ENABLE", "boss_not_open"},
    {Type::ACTIVITYBOSS, "NOT_NEED_CLEAR", "noneed_clear_again"},
};

// With ARENA, "LEVEL_LIMIT" matches in the first pass, while "SYSTEM_ERROR" is found in the
// second, under GLOBAL. EQUIPMENT has no rows of its own and so ends up with the GLOBAL ones.
Description describe(const std::string& word, Type category) {
  // The default category skips the table: the word itself is the text key, and the result counts
  // as known.
  if (category == Type::USERDEFINED) return {true, _tran(word)};
  for (const Type tried : {category, Type::GLOBAL}) {
    for (const Entry& entry : kEntries) {
      if (entry.category == tried && entry.word == word) return {true, _tran(entry.key)};
    }
  }
  // The word stays visible in brackets, so an unlisted one can still be told from the toast.
  return {false, fmt::format("{}({})", _tr("system error"), word)};
}

}  // namespace

Description GetOrShowDescrible(const std::string& word, bool show, Type category) {
  const Description description = describe(word, category);
  if (show) prompts().toast(description.text);
  return description;
}

}  // namespace client::ServerError
