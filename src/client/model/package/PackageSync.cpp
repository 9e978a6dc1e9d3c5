// Applies a client sync: the inventory's own lists, and the other parts in a fixed order.

#include "base/Log.h"
#include "client/common/EventType.h"
#include "client/model/Navigator.h"
#include "client/model/account/ChannelReports.h"
#include "client/model/activity/Activity.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/draw/Mall.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/package/Package.h"
#include "client/model/package/SyncKeeper.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/tower/Bable.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/sync.pb.h"

namespace client {

namespace {

using Sync = proto::ClientSync;

// Whoever hears of a new level still finds the old values in the player. The level-up show plays only for a
// rise: a level that falls is taken without it.
void applyCommon(const proto::SyncCommon& common) {
  if (common.has_level() && common.level() != player().getLevel()) {
    if (common.level() > player().getLevel() && !navigator().isOn(ControllerType::BATTLE_CONTROLLER))
      engine::notifications().post(EventType::PLAYER_LEVEL_UP);
    reportLevelToChannel(common.level());
  }
  player().updateBaseInfo(common);
}

void applyRebates(const Sync& sync) {
  if (sync.rebate().empty()) return;
  proto::DrawCardRebateList records;
  for (const auto& change : sync.rebate()) *records.add_list() = change.object();
  Mall::Instance().updateRebateData(records);
  Activity::Instance().setDaySurpriseRebateData(records);
}

template <class Change>
void logChange(const char* kind, const Change& change) {
  base::log::debug("{} {} {}", Sync::Action_Name(change.action()), kind, change.object().id());
}

}  // namespace

void Package::parseClientSyncMsg(const Sync& sync) {
  // What a reply without a block gives for it.
  if (&sync == &Sync::default_instance()) return base::log::debug("invalid clientSync");
  if (!SyncKeeper::Instance().claim(sync)) return;

  Player& lord = player();
  if (sync.has_common()) applyCommon(sync.common());
  applyChanges(sync);
  if (sync.has_vip_state()) lord.updateVipState(sync.vip_state());
  Scenario::Instance().parseClientSync(sync);
  if (auto* book = lord.getIllustratedInstance()) book->parseClientSync(sync);
  Quest::Instance().reFreshTaskState();
  if (sync.has_changed_information())
    lord.updatePlayerDailyChangedInformation(sync.changed_information(), true);
  if (sync.talent().needsync()) lord.updateTalentBank(sync.talent().talent());
  applyRebates(sync);
  if (sync.award_record().needsync()) lord.updateAwardsRecordSync(sync.award_record().award_record());
  if (sync.battle().needsync()) {
    BattleFormation::Instance().update(sync.battle().battle());
    sortingCards();
  }
  if (sync.bable_info().needsync()) Bable::Instance().setBableInfo(sync.bable_info().bable_info());
  if (sync.append_buffer().needsync()) lord.setAppendFighterBuffers(sync.append_buffer().append_buffer());
}

void Package::applyChanges(const Sync& sync) {
  for (const auto& change : sync.item()) {
    logChange("item", change);
    if (change.action() == Sync::Add) insertPropsItem(change.object());
    if (change.action() == Sync::Remove) updatePropsItem(change.object().id(), 0);
    if (change.action() == Sync::Update) updatePropsItem(change.object().id(), change.object().count());
  }
  for (const auto& change : sync.equipment()) {
    logChange("equipment", change);
    if (change.action() == Sync::Add) insertEquipItems(change.object());
    if (change.action() == Sync::Remove) removeEquip(change.object().id());
    if (change.action() == Sync::Update) updateEquip(change.object());
  }
  for (const auto& change : sync.card()) {
    logChange("card", change);
    if (change.action() == Sync::Add) insertCard(change.object());
    if (change.action() == Sync::Remove) removeCard(change.object().id());
    if (change.action() == Sync::Update) updateCardAttr(change.object());
  }
  // The cards have found their pieces, but a piece may have come before the card that wears it.
  for (const auto& change : sync.equipment()) {
    if (change.action() == Sync::Add || change.action() == Sync::Update) updateEquip(change.object());
  }
}

}  // namespace client
