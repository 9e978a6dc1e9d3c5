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
constexpr std::string_view kReservedNames[] = {"系统", "系統", "客服", "管理员", "管理員", "GM"};

bool isForbidden(char32_t character) {
  constexpr std::u32string_view kBlanksAndMarkup = U" \u3000<>{}\\";
  const bool isControl = character < U' ' || (U'\x7f' <= character && character <= U'\u00a0');
  return isControl || character == base::utf8::kReplacement ||
         kBlanksAndMarkup.find(character) != kBlanksAndMarkup.npos;
}

Reply::State judge(const std::string& name) {
  const std::u32string characters = base::utf8::decode(name);
  const auto wide = std::ranges::count_if(characters, [](char32_t character) { return character > U'\x7f'; });
  if (std::ssize(characters) + wide > kMaxWidth) return Reply::NameIsTooLong;
  if (!base::isPlainText(name) || std::ranges::any_of(characters, isForbidden))
    return Reply::NameHasErrorCode;
  const std::string key = base::nameKey(name);
  // Invisible characters do not make a name long enough.
  if (base::utf8::length(key) < kMinCharacters) return Reply::NameIsTooShort;
  const bool isReserved =
      std::ranges::any_of(kReservedNames, [&](auto reserved) { return base::nameKey(reserved) == key; });
  return isReserved ? Reply::NameNotValid : Reply::Ok;
}

}  // namespace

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
