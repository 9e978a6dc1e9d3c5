/*
 * Stores fights as database rows and gives them out again by id. Each row holds two serialised
 * messages: a short report naming the players, and the full battle. Watching reads only the
 * battle, while sharing reads only the report and broadcasts it with the id, by which others can
 * then ask for the battle.
 */
#include "standin/battle/Reviews.h"

#include "standin/battle/Showpiece.h"
#include "standin/storage/Database.h"

namespace standin {
namespace {

// A review kept as something else than bytes is as lost as one whose bytes do not decode.
bool isReadable(const std::vector<Database::Row>& rows) {
  return !rows.empty() && std::holds_alternative<std::string>(rows[0].values.at(0));
}

}  // namespace

Reviews::Reviews(Game& game) : Feature(game) {
  // Runs before the handlers are registered, as their queries need the table; rows from earlier
  // runs are kept.
  game.database().run(
      "CREATE TABLE IF NOT EXISTS reviews (id INTEGER PRIMARY KEY, report BLOB NOT NULL, battle BLOB NOT "
      "NULL)");
  handle(&Reviews::review);
  listen(&Reviews::share);
  handle(&Reviews::stageTrialFight);
}

// Should the transaction fail after this, the row stays, and nobody learns its id.
int64_t Reviews::keep(const proto::SharedReport& report, const proto::NormalBattleResult& battle) {
  const auto rows = game.database().run("INSERT INTO reviews (report, battle) VALUES (?, ?) RETURNING id",
                                        {report.SerializeAsString(), battle.SerializeAsString()});
  return rows.at(0).number(0);
}

int64_t Reviews::keepDuel(proto::FightType type, const Player& attacker, const Player& defender,
                          const proto::NormalBattleResult& battle) {
  // The players' records are stored as they are now, so later changes to a player do not alter the
  // report.
  proto::SharedReport report;
  report.set_ft(type);
  *report.mutable_attacker() = attacker.relationRecord();
  *report.mutable_defender() = defender.relationRecord();
  return keep(report, battle);
}

void Reviews::review(Request& request, const proto::PVPQueryReportReview& message) {
  const auto rows = game.database().run("SELECT battle FROM reviews WHERE id = ?", {message.review_id()});
  proto::PVPQueryReportReviewResult reply;
  // The row is touched only after `isReadable`. A missing row, a value of another kind and a
  // failed parse all give NOT_FOUND_REVIEW.
  const bool isFound =
      isReadable(rows) && reply.mutable_view()->mutable_result()->ParseFromString(rows[0].bytes(0));
  reply.set_error(isFound ? reply.NO_ERROR_CODE : reply.NOT_FOUND_REVIEW);
  request.reply(std::move(reply));
}

void Reviews::share(Request& request, const proto::ShareReportC2S& message) {
  const auto rows = game.database().run("SELECT report FROM reviews WHERE id = ?", {message.report()});
  proto::ReportShareS2C push;
  auto& report = *push.add_share();
  // Each refusal here ends without a reply or a broadcast.
  if (!isReadable(rows) || !report.ParseFromString(rows[0].bytes(0)) || report.ft() != message.ft()) return;
  const int64_t sharer = request.player.id();
  if (report.attacker().id() != sharer && report.defender().id() != sharer) return;

  // The id was not yet known when the report was serialised, so it is filled in now.
  report.set_view(message.report());
  *push.mutable_player() = request.player.relationRecord();
  game.broadcast(push);
}

void Reviews::stageTrialFight(Request& request, const proto::DebugGetSingleFightResult&) {
  // A fresh seed is drawn each time; the fight is sent back without being stored.
  request.reply(simulate(showpieceEncounter(game.dice().between(0, INT32_MAX))).record);
}

}  // namespace standin
