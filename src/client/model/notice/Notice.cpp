/*
 * Turns server announcements into texts and queues them in order of arrival. A NoticeS2C names a
 * row of the desc table, whose pattern is filled with the message's parts, each put into words
 * according to its type. A SysNoticeBroadCast brings its text ready-made and skips all of that.
 * Colouring uses the same filling routine, with a pattern from the colour table.
 */
#include "client/model/notice/Notice.h"

#include <map>

#include "base/Random.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "config/boss.pb.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "config/text.pb.h"
#include "engine/text/Markup.h"
#include "protocol/notice.pb.h"

namespace client {
namespace {

using Part = proto::NoticeBase::Part;
// By the one character that names a placeholder: "{^1}", "{^s}".
using Fillings = std::map<char, std::string>;

// Parts fill "{^1}" to "{^5}"; further ones are ignored.
constexpr int kMaxParts = 5;
// Rows of the colour table. Those after the item's are for the ranks that are worth announcing.
constexpr int kNameColour = 1;
constexpr int kItemColour = 2;
constexpr int kLowestRank = 2;
constexpr int kHighestRank = 4;

// In one pass, so that nothing inserted is taken for a placeholder.
std::string filled(std::string_view pattern, const Fillings& fillings) {
  constexpr size_t kPlaceholderSize = 4;
  std::string text;
  while (!pattern.empty()) {
    // The size test comes first because the later ones read up to pattern[3]. A placeholder
    // without a filling is copied as it stands: with only '1' filled by "Ann", "{^1} {^2}" becomes
    // "Ann {^2}".
    const bool isPlaceholder = pattern.size() >= kPlaceholderSize && pattern.starts_with("{^") &&
                               pattern[3] == '}' && fillings.contains(pattern[2]);
    text += isPlaceholder ? std::string_view(fillings.at(pattern[2])) : pattern.substr(0, 1);
    pattern.remove_prefix(isPlaceholder ? kPlaceholderSize : 1);
  }
  return text;
}

std::string coloured(int colourId, const std::string& words) {
  // The words are escaped so that markup in a player's name is shown, not obeyed. Without a colour
  // row the result is empty, not uncoloured.
  const auto* row = AllConfig::colour().find(colourId);
  return row ? filled(row->word_colour(), {{'s', engine::escapeMarkup(words)}}) : "";
}

std::string colouredByRank(int rank, const std::string& name) {
  // Ranks 2 to 4 take colour rows 3 to 5; another rank leaves the name out.
  return rank >= kLowestRank && rank <= kHighestRank ? coloured(rank + 1, name) : "";
}

std::string textOf(const Part& part) {
  const std::string& type = part.type();
  if (type == "name") return coloured(kNameColour, part.str());
  // Stars are sent counting from 0, so 2 reads as "3".
  if (type == "card_star") return std::to_string(part.data() + 1);
  if (type == "keep_win" || type == "money" || type == "coin") return std::to_string(part.data());
  if (type == "item") {
    if (const auto* row = AllConfig::item().find(part.data())) return coloured(kItemColour, row->item_name());
  } else if (type == "card") {
    if (const auto* row = AllConfig::unit().find(part.data()))
      return colouredByRank(row->card_rank(), row->unit_name());
  } else if (type == "equip") {
    if (const auto* row = AllConfig::equipment().find(part.data()))
      return colouredByRank(row->equip_rank(), row->name());
  } else if (type == "boss_id") {
    if (const auto* row = AllConfig::bossinitdata().find(part.data())) return row->event_name();
  }
  // An unknown type or a missing row gives empty text, which still replaces its placeholder.
  return "";
}

}  // namespace

Notice::Notice() {
  net().registMsgCallback(this, &Notice::onNotice);
  net().registMsgCallback(this, &Notice::onSysNotice);
}

std::string Notice::getRandomLocalNotice() {
  const auto hints = AllConfig::help_notice();
  // Without this, size() - 1 would wrap around for an empty table.
  if (hints.empty()) return "";
  return std::next(hints.begin(), base::Random::Instance().between(0, hints.size() - 1))->desc();
}

void Notice::onNotice(const proto::NoticeS2C& message) {
  const auto* row = message.has_notice() ? AllConfig::desc().find(message.notice().id()) : nullptr;
  if (!row) return;
  Fillings fillings;
  for (int i = 0; i < std::min(message.notice().data_size(), kMaxParts); ++i) {
    fillings[static_cast<char>('1' + i)] = textOf(message.notice().data(i));
  }
  _notices.push_back(filled(row->desc(), fillings));
}

void Notice::onSysNotice(const proto::SysNoticeBroadCast& message) {
  if (message.has_str()) _notices.push_back(message.str());
}

}  // namespace client
