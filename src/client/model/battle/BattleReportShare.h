#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/model/Request.h"
#include "protocol/fight_type.pb.h"
#include "protocol/report.pb.h"
#include "schema/Messages.h"

namespace client {

// Shares battle reports into the world chat, and asks for the replay of stored battles.
class BattleReportShare : public base::Service<BattleReportShare>, public base::Owner {
public:
  BattleReportShare();

  // A report is sent once in a run; sharing it again only repeats the toast.
  void reqShareBattleReportShare(int64_t reportId, proto::FightType type);
  bool checkCanShare(int64_t reportId, proto::FightType type) const;
  void appendReportShare(int64_t reportId, proto::FightType type) { _shared.emplace(type, reportId); }

  void reqBattleReview(std::optional<int64_t> reviewId, proto::FightType type);

  // These two tell the statistics at the end of a review where to go back to.
  bool getIsFromChat() const { return _isFromChat; }
  void setIsFromChat(bool isFromChat) { _isFromChat = isFromChat; }
  proto::FightType getReviewFightType() const { return _reviewFightType; }
  void setReviewFightType(proto::FightType type) { _reviewFightType = type; }

  base::Signal<const proto::PVPQueryReportReviewResult&>& reviewed() { return _review.replied(); }

private:
  void onReportShare(const proto::ReportShareS2C& push);
  void onReviewResult(const proto::PVPQueryReportReviewResult& reply);

  std::set<std::pair<proto::FightType, int64_t>> _shared;
  bool _isFromChat = false;
  proto::FightType _reviewFightType = proto::FIGHT_TYPE_UNKNOWN;
  Request<proto::PVPQueryReportReviewResult> _review;
};

}  // namespace client
