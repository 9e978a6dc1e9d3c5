/*
 * Runs mining against the server: it sends requests for work, fights, new holes and coins, and
 * feeds the answers into the records it inherits. Replies that carry an update end in
 * parseUpdataMsg(), which updates the package, the friend list or the own mine and then redraws
 * the mining screen if it is showing. The viewed owner, set by setUserId(), decides which mine is
 * shown and which query replies are kept. The rest derives hole states, card lists, prices and
 * earnings from these records and the configuration tables.
 */
#include "client/model/mining/Mining.h"

#include <algorithm>
#include <cmath>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/friend/Friend.h"
#include "client/model/hub/GameData.h"
#include "client/model/mining/MiningCard.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/achievement.pb.h"
#include "config/card.pb.h"
#include "config/mining.pb.h"
#include "config/player.pb.h"

namespace client {

using proto::MineResult;

namespace {

constexpr int kHoleCostType = 7;
// Rates are counted in ten-thousandths: 10000 is the full yield, 5000 half of it.
constexpr double kRateUnit = 10000;

proto::InteractCardTryWorkC2S workRequest(int cardId, int64_t ownerId, int position, int64_t duration) {
  proto::InteractCardTryWorkC2S request;
  request.set_card(cardId);
  request.set_state(request.STATE_WORK);
  request.set_miners(ownerId);
  request.set_pos(position);
  request.set_duration(duration);
  return request;
}

proto::InteractCardTryWorkC2S::Order orderOf(Mining::SortType sort) {
  return sort == Mining::SortType::Up ? proto::InteractCardTryWorkC2S::LEVEL_LIMIT
                                      : proto::InteractCardTryWorkC2S::LEVEL_LARGE;
}

// A worker whose unit the configuration lacks is not idle. The list and the count of idle workers
// both use this test, so they agree.
bool isIdle(const proto::MineCard& worker) {
  return AllConfig::unit().find(worker.info().config_id()) &&
         worker.info().state() == proto::Card::MINE_NORMAL;
}

}  // namespace

Mining::Mining() : _fight(this, &Mining::onFightResult, RequestWait::None) {
  // No hole can be used until deriveHoleStates() has seen a mine.
  _holeStates.fill(HoleState::Locked);
  net().registMsgCallback(this, &Mining::onInteractQueryDataResultS2C);
  net().registMsgCallback(this, &Mining::onChangeCardResult);
  net().registMsgCallback(this, &Mining::onTryWorkResult);
  // These two replies have no message of their own for a refusal: they are applied on success and
  // otherwise dropped.
  net().registMsgCallback(this, &Mining::applyIfGranted<proto::InteractAddMinesPosResultS2C>);
  net().registMsgCallback(this, &Mining::applyIfGranted<proto::InteractGetCoinResultS2C>);
  net().registMsgCallback(this, &Mining::applyUpdateOf<proto::InteractUpdateS2C>);
}

void Mining::reqBasedataWithUserId(int64_t ownerId) {
  proto::InteractQueryDataC2S request;
  request.set_id(ownerId);
  net().send(request);
}

// A late reply for a friend whom the player has left behind would show that friend's holes under another's
// name, so only the mine on view or the own one is kept.
void Mining::onInteractQueryDataResultS2C(const proto::InteractQueryDataResultS2C& reply) {
  const auto& base = reply.data().base();
  // has_base() is asked first, since base() of a reply without one is just an empty message.
  if (reply.data().has_base() && (base.id() == player().getId() || base.id() == _viewedId)) replaceMine(base);
  updateAttackReportData(reply.data().report());
}

void Mining::InteractChangeCardC2S(int cardId, int replacedWorkerId) {
  proto::InteractChangeCardC2S request;
  request.set_card(cardId);
  request.set_target(replacedWorkerId);
  net().send(request);
}

void Mining::onChangeCardResult(const proto::InteractChangeCardResultS2C& reply) {
  // Other refusals stay silent. applyIfGranted() then ignores the reply for any error, this one
  // included.
  if (reply.error() == MineResult::CARD_IS_ACTIVE) prompts().toast(_tr("battle_card_cannot_working"));
  applyIfGranted(reply);
}

void Mining::InteractCardTryWorkC2S(int cardId, int64_t ownerId, int position, int64_t duration) {
  // Both kinds of work request are answered in onTryWorkResult(); the flag tells it whether to sum
  // up the result in a toast.
  _isQuickRequest = false;
  net().send(workRequest(cardId, ownerId, position, duration));
}

void Mining::quickWork() {
  if (countIdleWorkers() == 0) return prompts().toast(_tr("has_no_card_for_mining"));
  // Without a stored setting the defaults of QuickWorkConfig apply. Its time is the key of a
  // mineinitdata row, and that row's time() is the duration sent.
  const auto config = _quickWork.value_or(QuickWorkConfig());
  // Card, owner and position stay 0, and the two sort orders below are sent in their place.
  auto request = workRequest(0, 0, 0, AllConfig::mineinitdata().at(config.time).time());
  request.set_type(orderOf(config.minerSorType));
  request.set_card_type(orderOf(config.workSortType));
  _isQuickRequest = true;
  net().send(request);
}

void Mining::onTryWorkResult(const proto::InteractCardTryWorkResultS2C& reply) {
  if (reply.error() == MineResult::ALL_FRIEND_FULL) prompts().toast(_tr("all_friends_mine_is_full"));
  if (reply.error() != MineResult::NO_ERROR_CODE) return;
  applyUpdateOf(reply);
  // The update above changes only parts of the mine, so the whole of it is asked for again.
  reqBasedataWithUserId(player().getId());
  if (!_isQuickRequest) return;
  // Counted after the update has been applied, so workers that it has just sent off are no longer
  // idle. The mine asked for above arrives later and plays no part in this number.
  const int idle = countIdleWorkers();
  prompts().toast(idle > 0 ? _tr("no_enough_mine_for_left_cards_%{num}", {{"num", idle}})
                           : _tr("all_cards_working"));
}

void Mining::InteractCardFightC2S(int cardId, int64_t ownerId, int position, int64_t duration) {
  proto::InteractCardFightC2S request;
  request.set_card(cardId);
  request.set_target(ownerId);
  request.set_target_pos(position);
  request.set_duration(duration);
  // A challenge that is refused, or never answered, must not show the last one's victory.
  _hasWonFight = false;
  _fight.send(request);
}

void Mining::onFightResult(const proto::InteractCardFightResultS2C& reply) {
  // On an error _hasWonFight stays false, as it was set when the challenge was sent.
  if (reply.error() != MineResult::NO_ERROR_CODE) return;
  _hasWonFight = reply.winner() == player().getId();
  applyUpdateOf(reply);
}

void Mining::InteractAddMinesPosC2S() { net().send(proto::InteractAddMinesPosC2S()); }

void Mining::InteractGetCoinC2S() { net().send(proto::InteractGetCoinC2S()); }

template <class Message>
void Mining::applyUpdateOf(const Message& message) {
  // A granted reply may come without an update, and then nothing is parsed or redrawn.
  if (message.has_update()) parseUpdataMsg(message.update());
}

template <class Reply>
void Mining::applyIfGranted(const Reply& reply) {
  if (reply.error() == MineResult::NO_ERROR_CODE) applyUpdateOf(reply);
}

void Mining::parseUpdataMsg(const proto::MineUpdate& update) {
  if (update.has_client()) package().parseClientSyncMsg(update.client());
  // An update without a base counts as the player's own.
  const bool isOfFriend = update.has_base() && update.base().ower() != player().getId();
  if (isOfFriend) {
    // Of a friend's base only the number of holes is kept, in the friend list; the stored friend's
    // mine does not change.
    Friend::Instance().setMinerMaxCountWithFriendId(update.base().ower(), update.base().pos_count());
  } else if (update.has_base() && _hasScreenBeenEntered) {
    // Reached only after setControl() has been called at least once; until then the base of an own
    // update is left out.
    updateOwnMine(update.base());
  }
  // These changes go to the own mine, whoever owns the base.
  for (const auto& change : update.cards()) changeWorker(change);
  for (const auto& change : update.poss()) changeHole(change);
  updateAttackReportData(update.report());
  if (!isOfFriend) rebuildScreen();
}

void Mining::rebuildScreen() {
  // Redraws only when the mining screen is on top, its listener is still alive and the field is
  // shown, so an update does not pull the player away from another screen.
  if (!navigator().isOn(ControllerType::MINING_CONTROLLER) || !_control || !_control->isFieldShown()) return;
  route::Mining route;
  route.playSound = false;
  // For the own mine the route keeps its default owner.
  if (!_isOwnMineViewed) {
    route.ownerName = _viewedName;
    route.ownerId = _viewedId;
  }
  navigator().go(route);
}

void Mining::setUserId(std::optional<int64_t> ownerId) {
  // No id and id 0 both mean the player's own mine.
  _viewedId = ownerId.value_or(0) == 0 ? player().getId() : *ownerId;
  _isOwnMineViewed = _viewedId == player().getId();
}

void Mining::setUserName(std::string name) {
  _viewedName = name.empty() ? player().getName() : std::move(name);
}

void Mining::setControl(base::Weak<MiningListener> control) {
  _control = control;
  // Lets parseUpdataMsg() take over the base of own updates from now on.
  _hasScreenBeenEntered = true;
}

const proto::InteractPlayerBase* Mining::getViewedMine() const {
  return _isOwnMineViewed ? getBaseData() : getFriendBaseData();
}

// Slots count from 1. A slot outside 1 to kHoleCount throws here, while the setter below ignores
// it.
Mining::HoleState Mining::getMineHoleStateWithIndex(int slot) const { return _holeStates.at(slot - 1); }

void Mining::setMineHoleStateWithIndex(int slot, HoleState state) {
  if (slot >= 1 && slot <= kHoleCount) _holeStates[slot - 1] = state;
}

void Mining::deriveHoleStates() {
  const auto* mine = getViewedMine();
  for (int i = 0; i < kHoleCount; ++i) {
    if (!mine || i >= mine->pos_size()) {
      _holeStates[i] = HoleState::Locked;
    } else if (const auto& hole = mine->pos(i); hole.has_pos() && hole.pos() < kHoleCount) {
      // Hole positions count from 0 and slots from 1, hence the step of one. With holes at 0, 1
      // and 2 and a worker in the middle one, slot 1 is Open, slot 2 Occupied and slot 3 Open;
      // further slots are Locked. An owner id above 0 on the hole's card marks it as occupied.
      setMineHoleStateWithIndex(hole.pos() + 1,
                                hole.card().ower() > 0 ? HoleState::Occupied : HoleState::Open);
    }
  }
}

std::vector<std::shared_ptr<MiningCard>> Mining::getWorkCards() const {
  std::vector<std::shared_ptr<MiningCard>> workers;
  for (const auto& record : own().card()) {
    // Records for which no card can be made are left out, so the list may be shorter than the
    // mine's.
    if (auto worker = MiningCard::from(record)) workers.push_back(std::move(worker));
  }
  return workers;
}

CardList Mining::getIdelWorkCards() const {
  CardList idle;
  for (const auto& record : own().card()) {
    if (isIdle(record)) idle.push_back(MiningCard(record).getCardInfo());
  }
  return idle;
}

int Mining::countIdleWorkers() const { return static_cast<int>(std::ranges::count_if(own().card(), isIdle)); }

// While the feature is locked, idle workers raise no red dot.
bool Mining::hasNewEvent() const { return checkGate(Feature::Mining) && countIdleWorkers() > 0; }

CardList Mining::getAllCardData(int currentWorkerId) {
  CardList offered;
  for (const auto& card : package().getAllCards()) {
    // The flag is written to the card itself and refreshed on each call, so the last worker asked
    // about loses its mark.
    card->isWorker = card->getId() == currentWorkerId;
    // The current worker goes to the front although it is at work; the others must be out of the
    // battle formation, not working and no experience cards. Its isSelected is left as it was,
    // while the others are deselected.
    if (card->isWorker) {
      offered.insert(offered.begin(), card);
    } else if (!card->getHasBattleFormation() && !card->getCradIsWorkState() && !card->getIsExpCard()) {
      card->isSelected = false;
      offered.push_back(card);
    }
  }
  return offered;
}

int Mining::getAddMinerPosCostMoneyWithIndex(int hole) {
  std::vector<int> prices;
  for (const auto& row : AllConfig::cost()) {
    if (row.type() != kHoleCostType) continue;
    // A row that spans 3 to 5 gives its cost for hole 4 at once. If no row spans the hole, the
    // rows of this type are taken in table order as the prices of holes 1, 2 and so on, so hole 2
    // costs what the second row says.
    if (row.min_count() <= hole && hole <= row.max_count()) return row.cost();
    prices.push_back(row.cost());
  }
  return prices.at(hole - 1);
}

std::string Mining::getOfficialNameWithPos(int slots) {
  for (const auto& row : AllConfig::minecardcount()) {
    // The number of slots must match exactly; the id of the row found is the key of the position
    // table. Without a match the name is empty.
    if (row.max_card_count() == slots) return AllConfig::position().at(row.id()).position_name();
  }
  return {};
}

Mining::Earnings Mining::getRewardByTime(int time) const {
  const int ownLevel = player().getLevel();
  const auto* mine = getFriendBaseData();
  const auto ownerLevel = mine ? Friend::Instance().getFriendLvByUserId(mine->id()) : std::nullopt;
  // The lower of the two levels sets the yield: a player of level 30 in the mine of a friend of
  // level 20 earns by row 20. Without a friend's mine or a known friend's level, the player's own
  // level counts.
  const auto& yield = AllConfig::minecoin().at(std::min(ownLevel, ownerLevel.value_or(ownLevel)));
  const auto& shift = AllConfig::mineinitdata().at(time);
  // The 60 turns the shift's seconds into minutes. A yield of 100 per minute at a rate of 5000
  // over 3600 seconds gives 100 * 5000 * 3600 / 600000 = 3000; fractions are rounded down.
  const auto earned = [&](int rate, double perMinute) {
    // Divided last, so that a whole result is not rounded down to the number below it.
    return static_cast<int64_t>(std::floor(perMinute * rate * shift.time() / (60 * kRateUnit)));
  };
  return {earned(shift.coin_rate(), yield.miner_get()), earned(shift.loyalty_rate(), yield.miner_loyalty())};
}

}  // namespace client
