#pragma once

#include <map>

#include "standin/chat/LinePace.h"
#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class MailRecord;
}

namespace standin {

// The players' mail boxes. A letter lasts seven days; private letters carry nothing but words.
class Mails : public Feature {
public:
  static constexpr int64_t kLifeSeconds = 7 * 24 * 3600;
  // Of the letters that players wrote, a box keeps this many, those read going first: each request of its
  // owner stores the box whole, and a writer could otherwise make it as large as he liked.
  static constexpr int kMostLetters = 100;

  explicit Mails(Game& game);

  // A welcome letter with a few gifts.
  void onCreate(Player& player) override;

  // A letter from the game itself. The rewards wait in it until they are claimed.
  void deliver(Player& player, const std::string& title, const std::string& content, const Rewards& rewards);
  // A letter from one player to another.
  void sendPrivate(const Player& sender, Player& receiver, const std::string& title,
                   const std::string& content);
  // The whole box, without the letters that have run out.
  void sendBox(Player& player);
  // Whether the writer may send another letter, to a friend or to the whole guild: a few at once, and one
  // more every few seconds, which is faster than anyone writes. Counts it when he may.
  bool mayWrite(const Player& writer);
  void onWorldTick() override;

private:
  void fetch(Request& request, const proto::MailGetAdjunctC2S& message);
  void markRead(Request& request, const proto::MailUpdateC2S& message);
  void remove(Request& request, const proto::MsgC2SMailRemove& message);
  void toFriend(Request& request, const proto::MsgC2SMailToFriend& message);

  proto::MailRecord& post(Player& receiver, int64_t sender, const std::string& title,
                          const std::string& content);
  void dropExpired(Player& player);

  // Not worth keeping: a restart forgets who wrote how much.
  std::map<int64_t, LinePace> _writers;
};

}  // namespace standin
