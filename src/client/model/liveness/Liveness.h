#pragma once

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/hub/Feature.h"
#include "client/model/item/Reward.h"
#include "client/model/player/PlayerLiveness.h"
#include "schema/Messages.h"

namespace client {

// The rules of daily activity: its rewards, its unlocked items and its red dots. The figures are the
// player's.
class Liveness : public base::Service<Liveness>, public base::Owner {
public:
  struct Box {
    int value = 0;  // The day's points that open it.
    GainedItems bonus;
  };
  struct WeekBand {
    int minVal = 0;
    int maxVal = 0;
    GainedItems bonus;
  };

  using BoxReply = proto::AskForLivenessPointGiftResult;
  using WeekReply = proto::AskForLivenessWeekPointGiftResult;

  Liveness();

  // Claims a day's box, 1 to 6, or last week's bonus. What came is in `gained` when the reply is heard; the
  // taken flag and the inventory are up to date by then.
  void claimBox(int box);
  void claimWeek();
  const GainedItems& gained() const { return _gained; }
  base::Signal<const BoxReply&>& boxClaimed() { return _claimBox.replied(); }
  base::Signal<const WeekReply&>& weekClaimed() { return _claimWeek.replied(); }

  // The rewards are those of the player's present level: built at each call, so that after a level-up, or
  // when another player logs in, the boxes show what the server now pays.
  static std::vector<Box> getLivenessBonusArray();
  static std::vector<WeekBand> getWeekBonusInfo();

  static Gate getConditionByType(int type);
  // The unlocked items, unfinished ones first.
  static std::vector<LivenessItem> getValidLivenessItems();

  static bool checkHasTipForItem(const LivenessItem& item);
  static bool hasNewItemToFinish();
  static bool canFetchLivenessAwards();
  // The player's text for a refused claim; empty for a word that shows nothing.
  static std::string refusalOf(int state);

private:
  void updateLiveness(const proto::LivenessProgressB2C& progress);
  void onBoxClaimed(const BoxReply& reply);
  void onWeekClaimed(const WeekReply& reply);

  Request<BoxReply> _claimBox;
  Request<WeekReply> _claimWeek;
  GainedItems _gained;
};

}  // namespace client
