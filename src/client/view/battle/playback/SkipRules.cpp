/*
 * Decides whether the player may skip a battle's replay, and words the condition when they may
 * not. rightIn asks isGranted first and sorts by fight type only what that refuses, so a grant
 * overrides even Never. The fight's own result is judged apart from this, by isGrantedBy. No
 * answer is kept here, so a new level or setting counts from the next call.
 */
#include "client/view/battle/playback/SkipRules.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleOutcome.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/ScenarioStage.h"
#include "config/vip.pb.h"
#include "protocol/battle.pb.h"

namespace client::skip_rules {
namespace {

constexpr int kJapaneseBossSkipLevel = 35;

bool isJapanese() { return Localization::getLanguageType() == LanguageType::JPN; }

bool isPrivilegeOf(const cfg::VipInitDataConfig& vip, proto::FightType type) {
  switch (type) {
    case proto::PVP_NORMAL: return vip.pvp_skip_free() > 0;
    case proto::PVE_BOSS: return vip.boss_skip_free() > 0;
    case proto::PVE_ACTIVITY:
    case proto::PVE_GUILD: return vip.pve_activity_skip_free() > 0;
    default: return false;
  }
}

// The level matters for the boss only: 35 is enough, 34 is not.
bool isFreeInJapan(proto::FightType type) {
  return type == proto::PVP_NORMAL || type == proto::PVE_ACTIVITY ||
         (type == proto::PVE_BOSS && player().getLevel() >= kJapaneseBossSkipLevel);
}

bool isGranted(const Battle& battle) {
  if (battle.getIsLocalPlay() || battle.getIsLocalFight() || battle.getIsPlayingReview()) return true;
  if (settings().BATTLE_SKIP_ENABLED) return true;
  const proto::FightType type = battle.getFightType();
  // PVE_NORMAL is settled here, so neither a VIP privilege nor the Japanese rule can open it. A
  // battle without a stage counts as not passed.
  if (type == proto::PVE_NORMAL) return battle.getStage() && battle.getStage()->getIsPassed();
  // Without a row for the player's VIP level, only the Japanese rule is left.
  const auto* vip = AllConfig::vipinitdata().find(player().getVipLevelId());
  return (vip && isPrivilegeOf(*vip, type)) || (isJapanese() && isFreeInJapan(type));
}

}  // namespace

Right rightIn(const Battle& battle) {
  if (isGranted(battle)) return Right::Granted;
  switch (battle.getFightType()) {
    case proto::PVP_REAL_TIME:
    case proto::PVP_RANK_MATCH:
    case proto::PVE_BABLE: return Right::Never;
    case proto::PVP_NORMAL: return Right::AfterWait;
    default: return Right::Withheld;
  }
}

// The reply is read unchecked, so the outcome must carry one.
bool isGrantedBy(const BattleOutcome& outcome) {
  const auto level = outcome.reply->result_lv();
  return outcome.fightType == proto::PVE_NORMAL &&
         (level == proto::FightResult::WIN_LEVEL_1 || level == proto::FightResult::WIN_LEVEL_3);
}

std::string whatWouldGrant(proto::FightType type) {
  if (type == proto::PVE_NORMAL) return _tr("pass_stage_to_skip");
  const std::string mode = _tr(proto::FightType_Name(type));
  if (type == proto::PVE_BOSS && isJapanese()) {
    return _tr("level%{lv}_to_skip", {{"lv", kJapaneseBossSkipLevel}}) + mode;
  }
  const auto* lowest =
      AllConfig::vipinitdata().findIf([type](const auto& vip) { return isPrivilegeOf(vip, type); });
  // If no row has the privilege, the text names level 0.
  const int level = lowest ? lowest->vip_level() : 0;
  if (type == proto::PVP_NORMAL) return _tr("vip%{viplv}_or_wait_to_skip", {{"viplv", level}}) + mode;
  return _tr("vip%{viplv}_to_skip", {{"viplv", level}}) + mode;
}

}  // namespace client::skip_rules
