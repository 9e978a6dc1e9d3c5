/*
 * Remembers which reports were shared, and sends a share request only for a new one. Shares that
 * the server pushes go either to the chat or to the campaign stage they belong to. A review is
 * asked for by id, and its reply opens the battle screen with the stored record.
 */
#include "client/model/battle/BattleReportShare.h"

#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/chat/Chat.h"
#include "client/model/scenario/Scenario.h"
#include "protocol/report.pb.h"

namespace client {

BattleReportShare::BattleReportShare() : _review(this, &BattleReportShare::onReviewResult) {
  net().registMsgCallback(this, &BattleReportShare::onReportShare);
}

// The key is the pair of type and id, so equal ids under two fight types count as two reports.
bool BattleReportShare::checkCanShare(int64_t reportId, proto::FightType type) const {
  return !_shared.contains({type, reportId});
}

void BattleReportShare::reqShareBattleReportShare(int64_t reportId, proto::FightType type) {
  if (checkCanShare(reportId, type)) {
    // Marked before sending, without waiting for a reply, so a quick second tap sends nothing.
    appendReportShare(reportId, type);
    proto::ShareReportC2S request;
    request.set_ft(type);
    request.set_report(reportId);
    net().send(request);
  }
  prompts().toast(_tr("report_shared"));
}

// A campaign report is the first kill of its stage; all others are for the chat.
void BattleReportShare::onReportShare(const proto::ReportShareS2C& push) {
  for (const auto& report : push.share()) {
    if (report.ft() != proto::PVE_NORMAL)
      Chat::Instance().onChatShareReport(report, push.player());
    else if (const auto stage = Scenario::Instance().getStageById(report.other()))
      stage->setReportInfo(report);
  }
}

void BattleReportShare::reqBattleReview(std::optional<int64_t> reviewId, proto::FightType type) {
  // Without an id nothing is sent, and the remembered fight type stays as it was.
  if (!reviewId) return;
  _reviewFightType = type;
  proto::PVPQueryReportReview request;
  request.set_review_id(*reviewId);
  _review.send(request);
}

void BattleReportShare::onReviewResult(const proto::PVPQueryReportReviewResult& reply) {
  if (reply.error() != reply.NO_ERROR_CODE) {
    // No review follows, so the mark must not linger and send a later one back to the chat.
    _isFromChat = false;
    return;
  }
  prompts().closeOverlays();
  // The reply may not outlive this call, so the battle gets its own copy of the record.
  navigator().go(route::Battle{fight::Review{fight::keep(reply.view().result())}});
}

}  // namespace client
