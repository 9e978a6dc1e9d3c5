/*
 * Takes a player through a stage fight: the check that shows the defenders, the fight itself and
 * what follows from its grade. Checks and fight share checkEntry, so they refuse for the same
 * reasons. A full win is settled and may become the server's first kill of the stage; any other
 * outcome costs a little stamina. The free functions let other code fight on a stage with its own
 * defenders and settlement.
 */
#include "standin/campaign/StageFights.h"

#include "config/battle.pb.h"
#include "protocol/campaign.pb.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Reviews.h"
#include "standin/battle/Simulator.h"
#include "standin/campaign.pb.h"
#include "standin/campaign/Spoils.h"
#include "standin/campaign/StageBook.h"
#include "standin/campaign/WeeklyStages.h"
#include "standin/core/Lists.h"
#include "standin/player/CardLevels.h"

namespace standin {
namespace {

using Check = proto::FightErrorBS2CS;
using Result = proto::FightResult;

// A failed attempt costs this much in place of the stage's own price, and no try.
constexpr int kStaminaForFailure = 1;

Check::Error checkEntry(Player& player, const proto::FightMap& map, int checkPoint) {
  const auto* stage = AllConfig::stage().find(map.map());
  // Activity stages must be on offer at the given check point, and normal fights must name a
  // campaign stage. Other fight types and unknown maps count as closed.
  const bool isOnOffer = stage && (map.fighttype() == proto::PVE_ACTIVITY
                                       ? isActivityStageOpen(checkPoint, stage->id(), player.game().clock())
                                       : map.fighttype() == proto::PVE_NORMAL && isOfCampaign(*stage));
  return isOnOffer ? StageBook(player).checkEntry(*stage) : Check::STAGE_CLOSE;
}

Check answer(const proto::FightMap& map, Check::Error word) {
  Check reply;
  reply.set_error(word);
  reply.mutable_info()->set_fighttype(map.fighttype());
  // Defenders are described only after a positive check: a refused map may have no stage row to
  // read.
  if (word == Check::NO_ERROR_CODE)
    describeDefenders(AllConfig::stage().at(map.map()), *reply.mutable_info());
  return reply;
}

// Only the second level of a win passes the stage: the first is a win that missed the stage's condition.
Result::Level gradeOf(const Fight& fight, const cfg::StageConfig& stage) {
  if (!fight.isWon()) return Result::LOSE_LEVEL_2;
  const auto& condition = AllConfig::stagecondition().at(stage.condition());
  // The limits themselves still pass: with at most 10 rounds, the tenth is in time and the
  // eleventh is not. A condition without a limit does not test it.
  const bool isTooSlow = condition.has_max_rounds() && fight.rounds > condition.max_rounds();
  const bool isTooDear = condition.has_max_losses() && fight.attackersLost > condition.max_losses();
  return isTooSlow || isTooDear ? Result::WIN_LEVEL_1 : Result::WIN_LEVEL_2;
}

}  // namespace

void describeDefenders(const cfg::StageConfig& stage, proto::FightErrorBS2CS::Info& info) {
  info.set_mapid(stage.id());
  // Each entry is a pair: the cell first, then the monster's id.
  for (const auto& entry : AllConfig::monstergroup().at(stage.monster_group()).monster_group()) {
    const auto& monster = AllConfig::monster().at(entry.array(1));
    auto& target = *info.add_target();
    target.set_pos(entry.array(0));
    // The size already counts the target just added, so the first monster listed is the leader.
    target.set_leader(info.target_size() == 1);
    target.set_monster(monster.id());
    target.set_config(monster.unit());
    target.set_level(monster.level());
  }
  for (const auto& [cell, terrain] : terrainOf(stage.id())) {
    auto& field = *info.add_fields();
    field.set_index(cell);
    field.set_type(terrain);
  }
}

std::optional<StageBattle> fightAtStage(Player& player, const proto::CardPositions& cards, Army defenders,
                                        const cfg::StageConfig& stage) {
  auto lineUp = Formations::from(cards);
  // Checked before anything is simulated, so an invalid line-up yields no battle and costs
  // nothing.
  if (Formations::check(player, lineUp) != Formations::Reply::NO_ERROR_CODE) return std::nullopt;
  Fight fight = fightOnStage(player.game(), armyOf(player, lineUp), std::move(defenders), stage);
  // The line-up goes back with the fight, since the caller needs to know which cards took part.
  return StageBattle{std::move(lineUp), std::move(fight)};
}

Fight fightOnStage(Game& game, Army attackers, Army defenders, const cfg::StageConfig& stage) {
  const uint64_t seed = game.dice().between(0, INT32_MAX);
  return simulate({std::move(attackers), std::move(defenders), stage.id(), seed});
}

proto::FightResult resultOf(Fight& fight, proto::FightResult::Level grade) {
  Result reply;
  // Moves the record out of the fight, so whatever still reads it must run before this.
  reply.set_result_lv(grade);
  *reply.mutable_result() = std::move(fight.record);
  return reply;
}

StageFights::StageFights(Game& game) : Feature(game) {
  handle(&StageFights::checkCampaign);
  handle(&StageFights::checkActivity);
  handle(&StageFights::fight);
}

void StageFights::checkCampaign(Request& request, const proto::FightReqCheckCS2BS& message) {
  // A campaign check has no check point and passes 0; checkEntry reads it for activity fights
  // alone.
  request.reply(answer(message.map(), checkEntry(request.player, message.map(), 0)));
}

void StageFights::checkActivity(Request& request, const proto::ActivityFightReqCheckCS2BS& message) {
  request.reply(answer(message.map(), checkEntry(request.player, message.map(), message.activity_id())));
}

void StageFights::fight(Request& request, const proto::FightReqCS2BS& message) {
  Player& player = request.player;
  const proto::FightMap& map = message.map();
  // The whole check runs again, since this message can come without an earlier one. It also
  // secures the stamina that settleWin insists on, and the stage row read next.
  if (const auto refusal = checkEntry(player, map, message.activity_id()); refusal != Check::NO_ERROR_CODE)
    return request.reply(answer(map, refusal));
  const auto& stage = AllConfig::stage().at(map.map());
  auto battle = fightAtStage(player, message.cards(), garrisonOf(stage), stage);
  if (!battle) return request.reply(answer(map, Check::INVALID_FORMATION));

  Fight& fight = battle->fight;
  const Result::Level grade = gradeOf(fight, stage);
  if (grade == Result::WIN_LEVEL_2) {
    // The number of things dropped goes into the fight before its record is moved into the reply.
    fight.dropChests(std::ssize(settleWin(player, stage)));
    // Every card in the line-up gets the stage's full card experience; it is not divided among
    // them.
    for (const auto& place : battle->lineUp.cards())
      addExperience(*player.inventory().findCard(place.card()), stage.stage_card_exp());
    // Activity stages leave no first kill.
    if (isOfCampaign(stage)) noteFirstKill(player, stage.id(), fight.record);
  } else {
    // A win of the first level ends here too. A stage that costs nothing stays free, and neither
    // the try nor the cooldown is touched.
    const int stamina = std::min(kStaminaForFailure, StageBook(player).staminaCost(stage));
    // The result can be ignored: checkEntry required at least the stage's full price, which is no
    // less than this.
    std::ignore = player.treasury().spend(Reward::of(Reward::Kind::Stamina, stamina));
  }
  request.reply(resultOf(fight, grade));
}

void StageFights::noteFirstKill(const Player& player, int stage, const proto::NormalBattleResult& battle) {
  auto& kills = game.shared<record::FirstKills>();
  // Each stage keeps its first report; later wins leave it alone.
  if (findIn(kills.report(), &proto::SharedReport::other, stage)) return;
  auto& report = *kills.add_report();
  report.set_ft(proto::PVE_NORMAL);
  report.set_source(report.SYSTEM);
  report.set_other(stage);
  *report.mutable_attacker() = player.relationRecord();
  // Kept once the report's other fields are filled in, as it is passed along with the battle. The
  // view must be set before the report is copied into the broadcast.
  report.set_view(game.feature<Reviews>().keep(report, battle));

  proto::ReportShareS2C push;
  *push.add_share() = report;
  game.broadcast(push);
}

void StageFights::greet(Player& player) {
  // Sends the whole list of first kills at once, and nothing while there are none.
  proto::ReportShareS2C push;
  *push.mutable_share() = game.shared<record::FirstKills>().report();
  if (!push.share().empty()) player.send(push);
}

}  // namespace standin
