#pragma once

#include "protocol/tower.pb.h"
#include "standin/battle/Army.h"
#include "standin/core/Feature.h"

namespace standin {

// The tower: floors whose wall and monsters keep the wounds of earlier tries, as the player's cards keep
// theirs until they are revived. Around the climb: daily resets by VIP level, the pass bonus of each floor,
// the daily fight bonus, the card lent to friends and its assist bonus.
class Tower : public Feature {
public:
  explicit Tower(Game& game);

  // The award claim of a passed floor; the chests' claim hands it over.
  void claimFloor(Request& request, int floor);

  void onNewDay(Player& player) override;
  // Now and then a made-up friend fights with the player's lent card.
  void onTick(Player& player) override;

private:
  void check(Request& request, const proto::BableFightReqCheckC2S& message);
  void fight(Request& request, const proto::BableFightReqCS2BS& message);
  void reset(Request& request, const proto::ReqBableResetC2S&);
  void relive(Request& request, const proto::ReqBableReliveC2S&);
  void dailyAward(Request& request, const proto::ReqBableDailyAwardC2S&);
  void setHelpCard(Request& request, const proto::BableSetHelpFriendCardC2S& message);
  void assistAward(Request& request, const proto::BableGetHelpFriendAwardC2S&);
  void chooseFriendCard(Request& request, const proto::BableChoiceFriendCardC2S& message);
  // The friend's lent card as it fights, at full strength.
  std::optional<Warrior> friendWarrior(Player& player, int cardId);
  // A friend has fought with the lender's card: one more towards the assist bonus.
  void countAssist(Player& lender);
};

}  // namespace standin
