#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Signal.h"

#include "client/model/player/PlayerDay.h"
#include "client/model/player/PlayerLiveness.h"
#include "client/model/player/PlayerRequests.h"
#include "client/model/player/PlayerTalents.h"
#include "client/model/player/PlayerVip.h"

namespace Trelvonic::Protocol {
class DrawCardRebateList;
class FighterBuffers;
class InstanceRefresh;
class PlayerAwardRecord;
class PlayerBaseInformation;
class SyncCommon;
}  // namespace Trelvonic::Protocol

namespace client {

class Illustrated;

// The logged-in player as the server last reported it. Values that have not arrived yet read 0.
class Player : public PlayerRequests,
               public PlayerVip,
               public PlayerDay,
               public PlayerLiveness,
               public PlayerTalents {
public:
  Player();
  ~Player();

  // Names whose state is about to arrive. Nothing of another player's is kept.
  void beginLogin(int64_t playerId);
  void update(const proto::PlayerBaseInformation& state);
  void updateBaseInfo(const proto::SyncCommon& common);
  // A client sync only advances liveness; the daily-state push rebuilds it.
  void updatePlayerDailyChangedInformation(const proto::PlayerDailyChangedInformation& daily,
                                           bool isFromSync);
  void updateAwardsRecordSync(const proto::PlayerAwardRecord& record);
  void setAppendFighterBuffers(const proto::FighterBuffers& buffers);

  int64_t getId() const { return _id; }
  const std::string& getName() const { return _name; }
  void setName(std::string name);
  // The unit root of the general whose head stands for the player; 1 or less for none.
  int getAvatar() const { return _avatar; }
  void setAvatar(int unitRoot);
  int getLevel() const { return _level; }
  int getMaxLevel() const;
  int64_t getExperience() const { return _experience; }
  int64_t getCreateTime() const;

  int64_t getMoney() const { return _money; }
  int64_t getCoin() const { return _coin; }
  int64_t getLoyalty() const { return _loyalty; }
  int64_t getCardSoul() const { return _cardSoul; }
  int64_t getRankPoint() const { return _rankPoint; }
  int64_t getGuildPoint() const { return _guildPoint; }
  int64_t getBablePoint() const { return _bablePoint; }
  int64_t getRechargeMoneyCount() const { return _rechargeMoneyCount; }

  int getMaxItemBagCount() const { return _maxItemBagCount; }
  int getMaxCardBagCount() const { return _maxCardBagCount; }
  int getMaxEquipBagCount() const { return _maxEquipBagCount; }
  int getAddedBuyItemBagCount() const { return _addedBuyItemBagCount; }
  int getItemCountLimit() const;

  // How many of the level-up gifts, in level order, were taken.
  int getLevelReward() const { return _levelReward; }
  // Above 0 once the starter general has been given.
  int getCardGiftFlag() const { return _cardGiftFlag; }
  int getDrawCardGreatCount() const { return _drawCardGreatCount; }
  int64_t getLastFreeGreatTime() const { return _lastFreeGreatTime; }
  void setLastFreeGreatTime(int64_t time) { _lastFreeGreatTime = time; }
  int64_t getLastItemFreeDrawTime() const { return _lastItemFreeDrawTime; }
  void setLastItemFreeDrawTime(int64_t time) { _lastItemFreeDrawTime = time; }
  int64_t getLastLoyaltyFreeDrawTime() const { return _lastLoyaltyFreeDrawTime; }
  void setLastLoyaltyFreeDrawTime(int64_t time) { _lastLoyaltyFreeDrawTime = time; }

  const proto::PlayerAwardRecord& getAllGetedAwards() const { return *_awards; }
  const proto::FighterBuffers& getAppendFighterBuffers() const { return *_fighterBuffers; }
  // The collection book; null before the first full state.
  Illustrated* getIllustratedInstance() const { return _illustrated.get(); }

  int getMaxSpirit() const;
  int getMaxToken() const;
  int getLeadShip() const { return getLeadShipAt(_level); }
  int getLeadShipAt(int level) const;
  int getCostLeadShip() const;
  int getFriendLeadShip() const { return _friendLeadShip; }
  void setFriendLeadShip(int friendCount);

  // The check before any fight. What stands in the way is shown to the player.
  bool isEnabledEnterBattle() const;
  // Floats the difference between the line-up's ability and this earlier one.
  void toastBattleAbility(int64_t previousAbility) const;
  // The eight characters that are shown as a player's ID.
  static std::string pidToCode(int64_t playerId);
  // A new day has begun on the server, and the player's state has been refreshed for it.
  base::Signal<>& refreshed() { return _refreshed; }

private:
  void setIllustratedInstance(const proto::PlayerBaseInformation& state);
  void setRebateData(const proto::DrawCardRebateList& rebate);
  void refreshAllData(const proto::InstanceRefresh& refresh);

  base::Signal<> _refreshed;
  int64_t _id = 0;
  std::string _name;
  int _avatar = 0;
  int _level = 1;
  int64_t _experience = 0;
  int64_t _money = 0;
  int64_t _coin = 0;
  int64_t _loyalty = 0;
  int64_t _cardSoul = 0;
  int64_t _rankPoint = 0;
  int64_t _guildPoint = 0;
  int64_t _bablePoint = 0;
  int64_t _rechargeMoneyCount = 0;
  int _maxItemBagCount = 0;
  int _maxCardBagCount = 0;
  int _maxEquipBagCount = 0;
  int _addedBuyItemBagCount = 0;
  int _levelReward = 0;
  int _cardGiftFlag = 0;
  int _drawCardGreatCount = 0;
  int64_t _lastFreeGreatTime = 0;
  int64_t _lastItemFreeDrawTime = 0;
  int64_t _lastLoyaltyFreeDrawTime = 0;
  int _friendLeadShip = 0;
  std::unique_ptr<proto::PlayerAwardRecord> _awards;
  std::unique_ptr<proto::FighterBuffers> _fighterBuffers;
  std::unique_ptr<Illustrated> _illustrated;
};

// Throws before the first state of a player has arrived; GameData::getCurrentPlayer() gives null then.
Player& player();

}  // namespace client
