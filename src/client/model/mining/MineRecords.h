#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/mining.pb.h"
#include "schema/Messages.h"

namespace client {

// The player's own mine, the friend's mine received last, and the fights for their holes.
class MineRecords {
public:
  // Null until received.
  const proto::InteractPlayerBase* getBaseData() const { return _own ? &*_own : nullptr; }
  const proto::InteractPlayerBase* getFriendBaseData() const { return _friends ? &*_friends : nullptr; }

  // Of the own mine; 0 until it is received.
  int getPosCount() const { return own().pos_count(); }
  void setPosCount(int holes);
  int getMyCardCount() const { return own().card_count(); }
  void setMyCardCount(int slots);
  int64_t getCoinReward() const { return own().award().coin(); }
  int64_t getloyaltyReward() const { return own().award().loyalty(); }

  // Set when a mine arrives, and cleared by the screen that has drawn it.
  bool getMyMiningDataIsOk() const { return _isOwnReady; }
  void setMyMiningDataIsOk(bool isReady) { _isOwnReady = isReady; }
  bool getFriendMiningDataIsOk() const { return _isFriendsReady; }
  void setFriendMiningDataIsOk(bool isReady) { _isFriendsReady = isReady; }

  // Colour text, newest first.
  const std::vector<std::string>& getAttackReportData() const { return _reports; }

protected:
  using Reports = google::protobuf::RepeatedPtrField<proto::MineReport>;

  const proto::InteractPlayerBase& own() const;
  void replaceMine(const proto::InteractPlayerBase& mine);
  // Changes to an own mine that has not arrived yet are dropped.
  void updateOwnMine(const proto::MineUpdate::Base& base);
  void changeWorker(const proto::MineUpdate::WorkerChange& change);
  void changeHole(const proto::MineUpdate::HoleChange& change);
  // No reports at all leave the texts as they are.
  void updateAttackReportData(const Reports& reports);

private:
  std::optional<proto::InteractPlayerBase> _own;
  std::optional<proto::InteractPlayerBase> _friends;
  bool _isOwnReady = false;
  bool _isFriendsReady = false;
  std::vector<std::string> _reports;
};

}  // namespace client
