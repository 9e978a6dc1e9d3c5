/*
 * Keeps each player's mail box: letters from the game, which may carry rewards, and letters
 * between players, which carry text only. Both kinds are stored by post, which numbers them and
 * holds the players' letters to a limit; deliver and sendPrivate then send the receiver the new
 * letter alone, while sendBox sends the whole box. A sender of 0 marks the game's own letters, and
 * the flag, 0 when unread, decides what the limit drops first. Rewards stay in the letter until
 * fetch grants them and clears them out.
 */
#include "standin/mail/Mails.h"

#include <algorithm>

#include "base/Utf8Shown.h"
#include "standin/core/Lists.h"
#include "standin/friend/Friends.h"
#include "standin/mail.pb.h"

namespace standin {
namespace {

using Kind = Reward::Kind;
using Adjunct = proto::MailAdjunct;
using FetchResult = proto::MailGetAdjunctResultS2C;

// Read in both directions: deliver looks a type up by its kind, and rewardsOf searches for the
// kind by its type. Each type may therefore stand here once only, and deliver throws for a kind
// that has no entry.
const std::map<Kind, Adjunct::Type> kAdjunctTypes = {{Kind::Coin, Adjunct::ADJ_COIN},
                                                     {Kind::Gold, Adjunct::ADJ_MONEY},
                                                     {Kind::Item, Adjunct::ADJ_ITEM},
                                                     {Kind::Equipment, Adjunct::ADJ_EQUIPMENT},
                                                     {Kind::Card, Adjunct::ADJ_CARD},
                                                     {Kind::Soul, Adjunct::ADJ_JIANGHUN},
                                                     {Kind::RankPoint, Adjunct::ADJ_RANK_POINT},
                                                     {Kind::GuildPoint, Adjunct::ADJ_GUILD_POINT},
                                                     {Kind::TowerPoint, Adjunct::ADJ_BABLE_POINT},
                                                     {Kind::Loyalty, Adjunct::ADJ_LOYALTY}};

const std::map<Inventory::Bag, FetchResult::Error> kFullBags = {
    {Inventory::Bag::Items, FetchResult::ITEM_BAG_FULL},
    {Inventory::Bag::Cards, FetchResult::CARD_BAG_FULL},
    {Inventory::Bag::Equipment, FetchResult::EQUIP_BAG_FULL}};

constexpr size_t kLongestTitle = 40;
constexpr int64_t kWelcomeCoins = 5000;
constexpr int64_t kWelcomeGold = 50;
// Sweep tickets.
constexpr int kWelcomeItem = 21701001;
constexpr size_t kLongestContent = 500;
constexpr int64_t kLettersAtOnce = 5;
constexpr int64_t kSecondsPerLetter = 10;

// Turns attachments back into rewards. A type that is not in the table yields nothing, so a letter
// with only such attachments counts as empty in fetch.
Rewards rewardsOf(const proto::MailAdjuncts& adjuncts) {
  Rewards rewards;
  for (const Adjunct& adjunct : adjuncts.adjuncts()) {
    for (const auto& [kind, type] : kAdjunctTypes) {
      if (type == adjunct.type()) rewards.push_back({kind, adjunct.configid(), adjunct.count()});
    }
  }
  return rewards;
}

proto::MailRecords& boxOf(Player& player) { return *player.part<record::MailBox>().mutable_mails(); }

proto::MailRecord* findMail(Player& player, int64_t id) {
  return findIn(*boxOf(player).mutable_data(), &proto::MailRecord::id, id);
}

// Cut by characters, not bytes.
std::string cut(const std::string& text, size_t characters) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    // In UTF-8 each byte but the first of a character has the form 10xxxxxx, so only first bytes
    // are counted. For "回复ab" cut to 3, they lie at 0, 3, 6 and 7; at 7 the count has reached 3,
    // and the first 7 bytes are returned.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && count++ == characters)
      return text.substr(0, at);
  }
  return text;
}

}  // namespace

Mails::Mails(Game& game) : Feature(game) {
  handle(&Mails::fetch);
  listen(&Mails::markRead);
  listen(&Mails::remove);
  listen(&Mails::toFriend);
}

void Mails::onCreate(Player& player) {
  // A player without a user is made up, and gets no welcome letter.
  if (player.user().empty()) return;
  deliver(player, "欢迎来到三国", "主公，天下大势，分久必合。\n些许薄礼，聊表寸心，望主公早日一统江山！",
          {Reward::coins(kWelcomeCoins), Reward::gold(kWelcomeGold), Reward::item(kWelcomeItem, 2)});
}

proto::MailRecord& Mails::post(Player& receiver, int64_t sender, const std::string& title,
                               const std::string& content) {
  auto& box = receiver.part<record::MailBox>();
  // The last number is kept in the box and only grows, so a deleted letter's number is not given
  // out again and a late request cannot hit another letter.
  box.set_last_id(box.last_id() + 1);
  auto& mail = *box.mutable_mails()->add_data();
  mail.set_id(box.last_id());
  mail.set_sender(sender);
  mail.set_reciver(receiver.id());
  mail.set_title(title);
  mail.set_content(content);
  mail.set_flag(0);
  mail.set_time(now());
  // The game's letters skip the limit below, so deliver can go on to fill the letter it gets back.
  if (sender == 0) return mail;
  // Of the players' letters, the oldest that was read goes first, and an unread one only when none was read:
  // a flood takes nothing that its owner has not seen while there is something he has. The game's own
  // letters, which may hold rewards, all stay.
  auto& mails = *box.mutable_mails()->mutable_data();
  const auto isLetter = [](const proto::MailRecord& each) { return each.sender() != 0; };
  const auto isReadLetter = [](const proto::MailRecord& each) {
    return each.sender() != 0 && each.flag() != 0;
  };
  for (auto letters = std::ranges::count_if(mails, isLetter); letters > kMostLetters; --letters) {
    auto dropped = std::ranges::find_if(mails, isReadLetter);
    // New letters are added at the end, so the first match is the oldest. The letter just added is
    // unread and last, and is thus never the one dropped, which is why the last one can be
    // returned below.
    if (dropped == mails.end()) dropped = std::ranges::find_if(mails, isLetter);
    mails.DeleteSubrange(static_cast<int>(dropped - mails.begin()), 1);
  }
  return *mails.rbegin();
}

bool Mails::mayWrite(const Player& writer) {
  // try_emplace starts a pace only for a writer who has none; one who is already listed keeps what
  // he has used up.
  LinePace& pace = _writers.try_emplace(writer.id(), kLettersAtOnce, kSecondsPerLetter, now()).first->second;
  if (!pace.hasLine(now())) return false;
  pace.take();
  return true;
}

// Who has not written lately has nothing counted against him.
void Mails::onWorldTick() {
  std::erase_if(_writers, [this](const auto& entry) { return entry.second.isFull(now()); });
}

void Mails::deliver(Player& player, const std::string& title, const std::string& content,
                    const Rewards& rewards) {
  auto& mail = post(player, 0, title, content);
  for (const Reward& reward : rewards) {
    Adjunct& adjunct = *mail.mutable_adjuncts()->add_adjuncts();
    // The size already includes the attachment just added, so the ids run from 1.
    adjunct.set_id(mail.adjuncts().adjuncts_size());
    adjunct.set_type(kAdjunctTypes.at(reward.kind));
    adjunct.set_configid(reward.id);
    adjunct.set_count(reward.count);
  }
  proto::MsgS2CMailList news;
  *news.mutable_mail()->add_data() = mail;
  player.send(news);
}

// A player's letter, to a friend or to a whole guild, bounded alike.
void Mails::sendPrivate(const Player& sender, Player& receiver, const std::string& title,
                        const std::string& content) {
  // Passed on as they show: a letter may be broken into lines, its title may not, and nothing in either may
  // reorder or hide what follows. The writer was told the letter went, so it goes unless nothing of its title
  // is left to show.
  const std::string shownTitle =
      cut(base::utf8::shown(title, base::utf8::LineBreaks::Dropped), kLongestTitle);
  if (shownTitle.empty()) return;
  const std::string body = cut(base::utf8::shown(content, base::utf8::LineBreaks::Kept), kLongestContent);
  proto::MsgS2CMailList news;
  *news.mutable_mail()->add_data() = post(receiver, sender.id(), shownTitle, body);
  receiver.send(news);
}

void Mails::sendBox(Player& player) {
  dropExpired(player);
  proto::MsgS2CMailList list;
  *list.mutable_mail() = boxOf(player);
  player.send(list);
}

void Mails::dropExpired(Player& player) {
  auto& mails = *boxOf(player).mutable_data();
  // Goes from the back, so that a deletion moves only letters already looked at.
  for (int index = mails.size(); index-- > 0;) {
    if (mails.Get(index).time() + kLifeSeconds <= now()) mails.DeleteSubrange(index, 1);
  }
}

void Mails::fetch(Request& request, const proto::MailGetAdjunctC2S& message) {
  Player& player = request.player;
  // A letter that ran out since the box was last sent must not pay any more, so the box is cleared
  // before the search.
  dropExpired(player);
  proto::MailRecord* mail = findMail(player, message.mail());
  if (!mail) return request.replyWith<FetchResult>(FetchResult::NOT_FOUND_MAIL);
  const Rewards rewards = rewardsOf(mail->adjuncts());
  if (rewards.empty()) return request.replyWith<FetchResult>(FetchResult::NOT_FOUND_ADJUNCT);
  // Asked before anything is granted: a letter is claimed whole or not at all, and with a bag too
  // small it keeps its rewards for another try.
  if (const auto bag = player.inventory().bagTooSmallFor(rewards))
    return request.replyWith<FetchResult>(kFullBags.at(*bag));

  player.treasury().grant(rewards);
  // This is what stops a second claim: the next fetch finds no rewards and answers
  // NOT_FOUND_ADJUNCT.
  mail->clear_adjuncts();
  mail->set_flag(1);
  request.replyWith<FetchResult>(FetchResult::NO_ERROR_CODE);
}

void Mails::markRead(Request& request, const proto::MailUpdateC2S& message) {
  if (proto::MailRecord* mail = findMail(request.player, message.id()))
    mail->set_flag(std::max(1, message.flag()));
}

void Mails::remove(Request& request, const proto::MsgC2SMailRemove& message) {
  eraseFrom(*boxOf(request.player).mutable_data(), &proto::MailRecord::id, message.id());
}

// Only to a friend, and without attachments whatever the letter claims.
void Mails::toFriend(Request& request, const proto::MsgC2SMailToFriend& message) {
  Player& sender = request.player;
  const int64_t receiverId = message.mail().reciver();
  Player* receiver = game.players().find(receiverId);
  // mayWrite stands last because it counts the letter when it allows it; a letter to a stranger or
  // to nobody uses up none of the writer's allowance.
  if (!receiver || !Friends::areFriends(sender, receiverId) || !mayWrite(sender)) return;
  // Cut before use, since the answer's title is built from it as well. The prefix there takes
  // three characters, so a title of 40 loses its last three in the answer.
  const std::string title = cut(message.mail().title(), kLongestTitle);
  sendPrivate(sender, *receiver, title, message.mail().content());
  // A made-up player answers every letter.
  if (receiver->user().empty())
    sendPrivate(*receiver, sender, cut("回复：" + title, kLongestTitle), "来信收到，改日再叙。");
}

}  // namespace standin
