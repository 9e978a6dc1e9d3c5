#include "standin/login/Nicknames.h"

#include "base/NameKey.h"
#include "base/Utf8.h"
#include "config/login.pb.h"
#include "protocol/login.pb.h"

namespace standin {
namespace {

using Reply = proto::BindGameNickNameResult;

constexpr size_t kMinCharacters = 2;
// A character outside ASCII is two wide.
constexpr int kMaxWidth = 10;
constexpr int kPlainAttempts = 20;
constexpr int kHighestSuffix = 9999;
// Names that would pass for the game's own voice, in whatever look-alike characters.
constexpr std::string_view kReservedNames[] = {"系统", "客服", "管理员", "GM"};

// Every blank of the text rules, and what the client's colour text would read as markup.
bool isForbidden(char32_t character) {
  constexpr std::u32string_view kBlanksAndMarkup =
      U" \u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u202f\u205f\u3000<>{}\\";
  const bool isControl = character < U' ' || (U'\x7f' <= character && character <= U'\u00a0');
  return isControl || character == base::utf8::kReplacement ||
         kBlanksAndMarkup.find(character) != kBlanksAndMarkup.npos;
}

Reply::State judge(const std::string& name) {
  // Every character is at least half as wide as it has bytes, a stray byte too: a longer name is not read.
  if (name.size() > 2 * kMaxWidth) return Reply::NameIsTooLong;
  const std::u32string characters = base::utf8::decode(name);
  const auto wide = std::ranges::count_if(characters, [](char32_t character) { return character > U'\x7f'; });
  if (std::ssize(characters) + wide > kMaxWidth) return Reply::NameIsTooLong;
  if (!base::isPlainText(name) || std::ranges::any_of(characters, isForbidden))
    return Reply::NameHasErrorCode;
  // Counted as typed: a key may have more characters than the name ("m" passes for "rn").
  if (characters.size() < kMinCharacters) return Reply::NameIsTooShort;
  return isReservedName(name) ? Reply::NameNotValid : Reply::Ok;
}

}  // namespace

bool isReservedName(const std::string& name) {
  const std::string key = base::nameKey(name);
  return std::ranges::any_of(kReservedNames, [&](auto reserved) { return base::nameKey(reserved) == key; });
}

Nicknames::Nicknames(Game& game) : Feature(game) {
  handle(&Nicknames::suggest);
  handle(&Nicknames::bind);
}

std::string Nicknames::randomName() {
  base::Dice& dice = game.dice();
  for (int attempt = 0;; ++attempt) {
    std::string name = AllConfig::family().at(dice.between(1, AllConfig::family().count())).name();
    name += AllConfig::given_name().at(dice.between(1, AllConfig::given_name().count())).name();
    if (attempt >= kPlainAttempts) name += std::to_string(dice.between(1, kHighestSuffix));
    if (judge(name) == Reply::Ok && !game.players().findByNickname(name)) return name;
  }
}

void Nicknames::suggest(Request& request, const proto::PlayerQueryRndNameC2S&) {
  proto::PlayerQueryRndNameS2C reply;
  reply.set_name(randomName());
  request.reply(reply);
}

void Nicknames::bind(Request& request, const proto::BindGameNickName& message) {
  const std::string& name = message.nick_name();
  Reply reply;
  reply.set_state(!request.player.name().empty()        ? Reply::NoRightToChangeNickName
                  : game.players().findByNickname(name) ? Reply::NameConflictWithOther
                                                        : judge(name));
  if (reply.state() == Reply::Ok) {
    request.player.state().set_nick_name(name);
    reply.set_nick_name(name);
  }
  request.reply(reply);
}

}  // namespace standin
