#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/achievement/AchievementBanners.h"
#include "client/model/achievement/AchievementData.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
enum AchievementClaim_State : int;
}

namespace client {

// The player's achievements, and the official rank that their points earn.
class Achievement : public base::Service<Achievement>, public base::Owner {
public:
  using List = std::vector<std::shared_ptr<AchievementData>>;

  // The rank reached and the one after it; the highest rank is followed by itself.
  struct Official {
    std::string officialName;
    std::vector<Reward> curBonus;
    std::string nextOfficialName;
    int nextPoint = 0;
    std::vector<Reward> nextBonus;
  };

  using ClaimReply = proto::AskForAchievementDropResult;
  using GiftReply = proto::AskForAchievementGiftResult;

  Achievement();

  // Claims one finished achievement's reward. When `claimed` is heard, a granted entry is marked claimed, the
  // inventory is up to date and what came is in `gained`; `claimedId` names the achievement asked for.
  void claim(int achievementId);
  int claimedId() const { return _claimedId; }
  const GainedItems& gained() const { return _gained; }
  base::Signal<const ClaimReply&>& claimed() { return _claim.replied(); }
  // The official rank's daily gift. The player does not wait for it, and its items arrive even when nothing
  // is left on screen to hear the reply.
  void claimGift();
  base::Signal<const GiftReply&>& giftClaimed() { return _gift.replied(); }
  static bool isGranted(const ClaimReply& reply);
  static bool isGranted(const GiftReply& reply);
  static bool isAlreadyClaimed(const ClaimReply& reply);

  // The state at login, which shows no banners.
  void initAchievementState(const proto::PlayerAchievementState& state);
  // Forgets the player.
  void cleanData();

  const std::map<int, std::shared_ptr<AchievementData>>& getAllAchievement() const { return _entries; }
  // In display order, with only the first unfinished achievement of each chain.
  List getAchDataByType(AchievementType type) const;
  // Claimable, unfinished, claimed; each by id.
  static void sortAchievement(List& list);

  int getCurAchievementPoint() const { return _points; }
  // The points change with the state the server pushes after a claim, not with the claim's reply.
  base::Signal<>& pointsChanged() { return _pointsChanged; }
  void setCurAchievementPoint(int points) { _points = points; }
  static Official getOfficialIdAndNameByPoint(int points);
  std::string getOfficialName() const { return getOfficialIdAndNameByPoint(_points).officialName; }

  int64_t getLastGetAwardTime() const { return _lastGiftTime; }
  void setLastGetAwardTime(int64_t time) { _lastGiftTime = time; }
  bool isDailyGiftDue() const;

  // The red dot of one tab, or of them all.
  bool hasNewEvent(std::optional<AchievementType> type = {}) const;
  // Tells the player why a claim was refused.
  static void handleErrorCode(proto::AchievementClaim_State state);

  void setBannerPresenter(base::Weak<AchievementBannerPresenter> presenter) {
    _banners.setPresenter(presenter);
  }

private:
  void updateAchievementState(const proto::PlayerAchievementState& state);
  void apply(const proto::PlayerAchievementState& state, bool announce);
  // Null for an id without a row.
  std::shared_ptr<AchievementData> takeOrCreate(int id);
  void onClaimed(const ClaimReply& reply);
  void onGiftClaimed(const GiftReply&) {}

  // Neither shows the spinner: the screen lays its own mask over a claim, and the gift's button goes grey.
  Request<ClaimReply> _claim;
  Request<GiftReply> _gift;
  int _claimedId = 0;
  GainedItems _gained;

  std::map<int, std::shared_ptr<AchievementData>> _entries;
  int _points = 0;
  int64_t _lastGiftTime = 0;
  AchievementBanners _banners;
  base::Signal<> _pointsChanged;
};

}  // namespace client
