#pragma once

#include <optional>
#include <string>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "protocol/player_state.pb.h"
#include "schema/Messages.h"

namespace client {

// What the home screen keeps from one visit to the next, and the previous top recharger.
class Home : public base::Service<Home>, public base::Owner {
public:
  using PraiseReply = proto::ReqGiveLikeResult;
  using BonusReply = proto::ReqGetLikeAwardResult;

  struct CityScroll {
    float foreground = 0;
    float background = 0;
  };
  struct TopRecharger {
    int64_t id = 0;
    proto::PlayerSummary player;
    int64_t rechargeVal = 0;
    int praisedCount = 0;
    int awardedFlag = 0;  // 0 while the bonus for the praises is unclaimed.
  };
  struct Bonus {
    int64_t amount = 0;
    std::string praiseLine;  // Tells what a praising player receives.
  };

  Home();

  // The rankings come back as the push that `Rankings` keeps; the player does not wait for them.
  void queryRankings();
  // After a query or a push of the server's own.
  base::Signal<const proto::RankInformationS2C&>& rankingsArrived() { return _rankings.replied(); }
  // The server has sent the top recharger again.
  base::Signal<>& topRechargerArrived() { return _topRechargerArrived; }

  // The player praises the top recharger, or, being the top recharger, claims the bonus for the praises.
  void praiseTopRecharger();
  void claimPraiseBonus();
  // The player gives up waiting for either.
  void stopWaitingForPraise();
  base::Signal<const PraiseReply&>& praised() { return _praise.replied(); }
  base::Signal<const BonusReply&>& praiseBonusClaimed() { return _claimBonus.replied(); }
  // What the last granted praise or claim brought, read before it was added to the inventory.
  const GainedItems& gained() const { return _gained; }

  bool getIsHomeActListVisible() const { return _isActListVisible; }
  void setIsHomeActListVisible(bool isVisible) { _isActListVisible = isVisible; }
  const std::optional<CityScroll>& getPreViewPositionX() const { return _scroll; }
  void setPreViewPositionX(float foreground, float background) { _scroll = {foreground, background}; }

  void initRechargeTopInfo(const proto::RechargeMaxInfo& info);
  const std::optional<TopRecharger>& getRechargeTopInfo() const { return _topRecharger; }
  bool hasRechargeTopData() const;
  static Bonus getTopRechargerBonus(int level, int praiseCount);
  // Toasts why a praise or a claim was refused. The two replies share their words, so this takes the name.
  static void handleErrorCode(std::string_view word);

private:
  template <class Reply>
  void onPraiseReply(const Reply& reply);

  Request<proto::RankInformationS2C> _rankings;
  Request<PraiseReply> _praise;
  Request<BonusReply> _claimBonus;
  base::Signal<> _topRechargerArrived;
  GainedItems _gained;
  bool _isActListVisible = true;
  std::optional<CityScroll> _scroll;
  std::optional<TopRecharger> _topRecharger;
};

}  // namespace client
