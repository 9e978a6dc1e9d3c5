#pragma once

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/battle/Battle.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/token/BattleCardView.h"
#include "config/battle.pb.h"
#include "engine/scene/Director.h"
#include "protocol/arena.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_event.pb.h"
#include "support/journey/Journey.h"

namespace client {

inline constexpr int kLiuBei = 12050105;
inline constexpr int kCaoCao = 11050105;

// Battles of any mode on the real screen, from replies and records that the test writes.
class BattleJourney : public support::Journey {
protected:
  // The login screen sends its own requests; from the city on, a request sent by a screen fails the journey.
  template <class Account>
  void loginAs(const Account& account) {
    game.refusesRequestsFromScreens = false;
    game.loginAs(account);
    game.refusesRequestsFromScreens = true;
  }
  BattleView& screen() { return game.node<BattleView>("BattleView"); }
  Battle& battle() { return *screen().getBattleData(); }

  // The first stage's enemies, as any mode would announce them.
  static fight::Check checkOf(proto::FightType type) {
    proto::FightErrorBS2CS reply;
    reply.set_error(reply.NO_ERROR_CODE);
    auto& info = *reply.mutable_info();
    info.set_fighttype(type);
    for (const auto& entry : AllConfig::monstergroup().at(Scenario::kFirstStageId).monster_group()) {
      auto& enemy = *info.add_target();
      enemy.set_pos(entry.array(0));
      enemy.set_monster(entry.array(1));
      enemy.set_config(AllConfig::monster().at(entry.array(1)).unit());
      enemy.set_level(1);
    }
    for (const auto& [cell, terrain] : {std::pair{11, 2}, {19, 3}, {24, 4}}) {
      auto& field = *info.add_fields();
      field.set_index(cell);
      field.set_type(terrain);
    }
    return fight::keep(reply);
  }

  static fight::ArenaMatch arenaMatch(bool isDefending) {
    proto::PVPArenaSearchResultS2C match;
    match.mutable_target()->set_isattacker(isDefending);
    match.mutable_target()->mutable_map()->set_fighttype(proto::PVP_REAL_TIME);
    return {fight::keep(match)};
  }

  // A battle of any mode from a reply that the test writes, which no tap can give. The server's answers are
  // held back from here on, so that no fight of its own arrives.
  void enter(const BattleStart& start) {
    _isPrepared = true;
    game.server.holdReplies();
    navigator().go(route::Battle{start});
  }

  void preview(proto::FightType type) {
    if (type == proto::PVP_REAL_TIME) {
      enter(arenaMatch(false));
    } else {
      enter(fight::Stage{checkOf(type), Scenario::Instance().getStageById(Scenario::kFirstStageId)});
    }
    game.advance(2.5);
  }

  // Two generals, the lower of which strikes the upper once in every round.
  static proto::NormalBattleResult duel(int rounds) {
    proto::NormalBattleResult record;
    for (const int side : {0, 1}) {
      auto& card = *record.add_cards();
      card.set_card_id(side == 0 ? kLiuBei : kCaoCao);
      card.set_index(side + 1);
      card.set_init_hp(1000);
      card.set_init_pos(13 + 4 * side);
      card.set_group(side);
      card.set_type(1);
      auto& wall = *record.add_walls();
      wall.set_group(side);
      wall.set_level(1);
      wall.set_hp(500);
    }
    for (int round = 1; round <= rounds; ++round) {
      proto::CardTurnEvent turn;
      turn.set_card_index(1);
      turn.set_cur_round(round);
      append(record, PbEventType::EventTypeTurn, turn);
      proto::CardAttackEvent attack;
      attack.set_attacker(1);
      auto& hit = *attack.add_sub_attack();
      hit.set_target(2);
      hit.set_damage(25);
      hit.set_final_hp(std::max(1000 - 25 * round, 0));
      append(record, PbEventType::EventTypeAttack, attack);
    }
    return record;
  }

  static void append(proto::NormalBattleResult& record, PbEventType type, const schema::Message& event) {
    auto& entry = *record.add_events();
    entry.set_type(static_cast<int>(type));
    entry.set_event_info(event.SerializeAsString());
  }

  void replay(proto::FightType type, const proto::NormalBattleResult& record) {
    preview(type);
    screen().onStartBattle();
    prompts().hideLoading();
    battle().onBattleResult(fight::keep(record));
    game.advance(0.6);
  }

  void dragCard(int fromCell, engine::Vec2 to) {
    game.drag(cellPoint(fromCell), to);
    game.advance(0.3);
  }

  // The cells of the player's own cards, by card index.
  std::vector<int> ownCells() {
    std::vector<int> cells;
    for (const auto& [index, card] : battle().getCards()) {
      if (card->getOrgCard()) cells.push_back(card->getPos());
    }
    return cells;
  }

  int freeOwnCell() {
    int cell = kAttackerCells.first;
    while (screen().getCardViewByCardPos(cell)) ++cell;
    return cell;
  }

  void TearDown() override {
    if (_isPrepared) game.server.takeUnanswered();
  }

private:
  bool _isPrepared = false;
};

}  // namespace client
