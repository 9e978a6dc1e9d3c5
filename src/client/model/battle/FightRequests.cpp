/*
 * Turns the cards on a battle's board into messages and saved formations. A fight request first
 * finds its mode in a table, then collects the cards of the player's half, mends their cells and
 * hands them to the mode's sender. The arena report collects the same cards, and a saved placement
 * takes those marked as the player's side. The board itself is only read.
 */
#include "client/model/battle/FightRequests.h"

#include <algorithm>

#include "base/Log.h"
#include "client/framework/Net.h"
#include "client/model/arena/Arena.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/battle/Placement.h"
#include "client/model/boss/Boss.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guild/Guild.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/model/scenario/ScenarioStage.h"
#include "client/model/tower/Bable.h"
#include "protocol/battle.pb.h"
#include "protocol/boss.pb.h"
#include "protocol/expedition.pb.h"

namespace client {
namespace {

using Cards = proto::CardPositions;

// Serves both the campaign and activity stages, told apart by the fight type in the map. The
// battle must have a stage.
void sendStageFight(const Battle& battle, const Cards& cards) {
  proto::FightReqCS2BS request;
  *request.mutable_map() = stageFightMap(battle.getStage()->getStageId(), battle.getFightType());
  *request.mutable_cards() = cards;
  request.set_activity_id(battle.getStage()->getActivityId());
  net().send(request);
}

// The battle must already have its boss, whose id is read without a check.
void sendBossFight(const Battle& battle, const Cards& cards) {
  proto::BossFightReqC2S request;
  *request.mutable_cards() = cards;
  request.set_boss(battle.getBossFromActivity()->getId());
  net().send(request);
}

void sendRaid(const Battle&, const Cards& cards) {
  proto::PVPFightReqC2S request;
  *request.mutable_cards() = cards;
  net().send(request);
}

// The member function is a template argument, so each use becomes a plain function that fits the
// table's pointer. This suits models that build and send their own request.
template <class Model, void (Model::*request)(const Cards&)>
void sendThrough(const Battle&, const Cards& cards) {
  (Model::Instance().*request)(cards);
}

struct Mode {
  proto::FightType type;
  void (*send)(const Battle&, const Cards&);
};

// The search takes the first match, so each type stands here once. A type without a row is logged
// and sends nothing.
constexpr Mode kModes[] = {
    {proto::PVE_NORMAL, sendStageFight},
    {proto::PVE_ACTIVITY, sendStageFight},
    {proto::PVE_BOSS, sendBossFight},
    {proto::PVE_GUILD, sendThrough<Guild, &Guild::reqGuildFightReqC2S>},
    {proto::PVE_BABLE, sendThrough<Bable, &Bable::reqFightBattle>},
    {proto::PVP_NORMAL, sendRaid},
    {proto::PVP_REAL_TIME, sendThrough<Arena, &Arena::reqPVPArenaFightReqC2S>},
    {proto::PVP_RANK_MATCH, sendThrough<PvpRankMatch, &PvpRankMatch::reqPVPRankMatchFightReqC2S>},
};

// Fills what both messages share and returns the entry, so that the caller can add the field that
// only its message needs.
proto::CardPosition& addEntry(Cards& cards, const BattleCard& card, const Battle& battle) {
  auto& entry = *cards.add_card_pos();
  entry.set_card(card.getId());
  // A defending player's cards stand in the other half, so their cells are mirrored into the
  // attacker's frame.
  entry.set_pos(battle.getSelfIsAttacker() ? card.getPos() : mirrorCell(card.getPos()));
  entry.set_leader(card.getIsPrimary() ? 1 : 0);
  return entry;
}

// The server takes only distinct cells of the attacking half.
void mendCells(Cards& cards) {
  std::vector<int> cells;
  // A stray card gets a cell that is free among the entries before it, so a later entry may
  // already hold that cell. For example, if the first entry is outside the half and the second
  // stands on the half's first cell, both end up there, and the next step moves the second one on.
  for (const auto& entry : cards.card_pos())
    cells.push_back(kAttackerCells.contains(entry.pos()) ? entry.pos()
                                                         : firstFreeCell(kAttackerCells, cells));
  spreadDoubledCells(cells);
  // Written back by position, so `cells` must keep the order of the entries.
  for (int i = 0; i < cards.card_pos_size(); ++i) cards.mutable_card_pos(i)->set_pos(cells[i]);
}

}  // namespace

void savePlacement(const BattleBoard& board, proto::FightType type) {
  Formation entries;
  for (const auto& [index, card] : board.getCards()) {
    if (card->getIsMySide())
      entries.push_back({card->getId(), card->getPos(), card->getIsPrimary() ? 1 : 0, card->getOwnerType()});
  }
  auto& formations = BattleFormation::Instance();
  // The tower has a slot of its own, so saving its line-up leaves the attack formation untouched.
  const BattleIndex slot =
      type == proto::PVE_BABLE ? proto::BATTLE_INDEX_BABLE : formations.getCurrentAttackBattleFormationIdx();
  formations.reqSaveBattleFormationC2S(slot, std::move(entries));
}

void reportArenaCards(const Battle& battle) {
  Cards cards;
  for (const auto& [index, card] : battle.getCards()) {
    // Cards are chosen by the half they stand in, not by the side flag, which is false for the
    // player's cards when the player defends.
    if (card->isInHalf(battle.getSelfIsAttacker()))
      addEntry(cards, *card, battle).set_config(card->getConfigId());
  }
  Arena::Instance().reqPVPArenaChangeCardC2S(cards);
}

void sendFightRequest(const Battle& battle) {
  // Looked up before any card is collected, so an unknown type ends here.
  const auto mode = std::ranges::find(kModes, battle.getFightType(), &Mode::type);
  if (mode == std::end(kModes)) return base::log::warning("UNKNOW fightType");

  Cards cards;
  for (const auto& [index, card] : battle.getCards()) {
    if (card->isInHalf(battle.getSelfIsAttacker()))
      addEntry(cards, *card, battle).set_owner_type(std::string(toWord(card->getOwnerType())));
  }
  // Needs the complete list, because whether a cell is free depends on all the other cards.
  mendCells(cards);
  mode->send(battle, cards);
}

}  // namespace client
