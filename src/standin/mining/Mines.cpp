/*
 * Runs the mines in which players let their generals work in friends' holes for a fixed shift. A
 * worker at work is recorded twice: in its owner's mine as a MineCard and, as a copy, in the hole
 * it occupies, and startWork, fight and finishShifts keep the two in step. Requests are checked
 * first, then change the records, collect the changes in a MineUpdate and answer with it; others
 * concerned are told by push. The world tick ends shifts, pays for them and sends made-up players'
 * workers out again, with _atWork naming the players it has to look at.
 */
#include "standin/mining/Mines.h"

#include <algorithm>
#include <cmath>

#include "config/achievement.pb.h"
#include "config/card.pb.h"
#include "config/mining.pb.h"
#include "config/player.pb.h"
#include "protocol/mining.pb.h"
#include "protocol/player_state.pb.h"
#include "standin/core/Lists.h"
#include "standin/friend/Friends.h"
#include "standin/friends.pb.h"
#include "standin/mines.pb.h"
#include "standin/player/CardLevels.h"

namespace standin {
namespace {

using proto::MineResult;
using proto::MineUpdate;
using Mine = proto::InteractPlayerBase;

constexpr int kStartingHoles = 4;
// The most holes a mine can have, the starting ones included.
constexpr int kHoleCount = 8;
constexpr int kHoleCostType = 7;
// Rates are stored in ten-thousandths: 10000 is the full yield, 5000 half of it.
constexpr double kRateUnit = 10000;
constexpr int kReportsShown = 20;
constexpr int kGradeStrength = 10;
// A made-up player's worker rests this long between shifts.
constexpr int64_t kMadeUpRest = 1800;
constexpr int kMadeUpWorkers = 2;

Mine& mineOf(Player& player) { return player.part<Mine>(); }
const Mine& mineOf(const Player& player) { return player.part<Mine>(); }
// Such a player has no client: nothing is pushed to him, and the server sends his workers out.
bool isMadeUp(const Player& player) { return player.user().empty(); }

proto::MineCard* workerIn(Mine& mine, int cardId) {
  return findIn(*mine.mutable_card(), &proto::MineCard::card, cardId);
}

proto::MineHole* holeAt(Mine& mine, int position) {
  return findIn(*mine.mutable_pos(), &proto::MineHole::pos, position);
}

bool isWorking(const proto::MineCard& worker) { return worker.info().state() == proto::Card::MINE_WORK; }
bool isIdle(const proto::MineCard& worker) { return worker.info().state() == proto::Card::MINE_NORMAL; }

// The card's state is always written, so that a card back from the mine reads "MINE_NONE" again.
void setState(Player& owner, proto::MineCard& worker, proto::Card::WorkState state) {
  // The worker's info is a copy of the card, so it is refreshed whole here, and level and grade
  // are up to date at each change of state. When the card is no longer in the inventory, the old
  // copy stays and only its state changes.
  if (proto::Card* card = owner.inventory().findCard(worker.card())) {
    card->set_state(state);
    *worker.mutable_info() = *card;
  }
  worker.mutable_info()->set_state(state);
}

bool hasWorkerAtWork(const Player& player) { return std::ranges::any_of(mineOf(player).card(), isWorking); }

bool hasShiftOver(const Player& player, int64_t now) {
  return std::ranges::any_of(mineOf(player).card(), [&](const proto::MineCard& worker) {
    // A shift is over in the very second at which start plus duration is reached; finishShifts
    // uses the same limit.
    return isWorking(worker) && worker.start() + worker.duration() <= now;
  });
}

bool hasRestedWorker(const Player& player, int64_t now) {
  return std::ranges::any_of(mineOf(player).card(), [&](const proto::MineCard& worker) {
    // No start time means the worker has not been out yet or was driven from its hole, and it may
    // go at once. One that finished a shift carries the time of its return as its start and rests
    // from there.
    return isIdle(worker) && (worker.start() <= 0 || worker.start() + kMadeUpRest <= now);
  });
}

// Frees the worker only. The hole's own copy is untouched, so the caller has to clear or refill
// the hole. The award goes too, so whoever means to pay it must do so before.
void makeIdle(Player& owner, proto::MineCard& worker) {
  worker.clear_miners();
  worker.clear_pos();
  worker.clear_start();
  worker.clear_duration();
  worker.clear_award();
  worker.clear_minername();
  setState(owner, worker, proto::Card::MINE_NORMAL);
}

void addChange(MineUpdate& update, MineUpdate::Op op, const proto::MineCard& worker) {
  // The worker is copied as it is now, so a change made to it after this call does not reach the
  // client.
  auto& change = *update.add_cards();
  change.set_op(op);
  *change.mutable_card() = worker;
}

// Carries the two counts and the award waiting to be collected, not the holes or the workers.
void addBase(MineUpdate& update, const Player& owner) {
  const Mine& mine = mineOf(owner);
  auto& base = *update.mutable_base();
  base.set_ower(owner.id());
  base.set_pos_count(mine.pos_count());
  base.set_card_count(mine.card_count());
  *base.mutable_award() = mine.award();
}

void addReports(MineUpdate& update, Player& player) {
  const auto& reports = player.part<record::MineLog>().reports();
  // Starts so that the newest 20 are sent, oldest first: of 50 reports, those from index 30 to 49.
  for (int index = std::max(0, reports.size() - kReportsShown); index < reports.size(); ++index)
    *update.add_report() = reports[index];
}

int strengthOf(const proto::Card& card) {
  const auto* unit = AllConfig::unit().find(card.config_id());
  // One grade weighs as much as ten levels: level 25 with grade 2 makes 45 and beats level 40 with
  // grade 0. A unit missing from the table counts as grade 0.
  return levelOf(card) + kGradeStrength * (unit ? unit->card_rank() : 0);
}

// The duration comes from the client, so it has to match the time of a configured shift exactly.
bool isShift(int64_t duration) {
  return std::ranges::any_of(AllConfig::mineinitdata(),
                             [&](const auto& row) { return row.time() == duration; });
}

int rootOf(int configId) {
  const auto* unit = AllConfig::unit().find(configId);
  return unit ? unit->unit_root() : 0;
}

// Tells a player who is online what changed in the own mine or among the own workers.
void push(Player& player, MineUpdate update) {
  // Comes before takeSync, so that nothing is taken for a player who will not be sent the message.
  if (isMadeUp(player) || !player.isOnline()) return;
  proto::InteractUpdateS2C message;
  *update.mutable_client() = player.takeSync();
  *message.mutable_update() = std::move(update);
  player.send(message);
}

void pushMine(Player& owner) {
  MineUpdate update;
  addBase(update, owner);
  push(owner, std::move(update));
}

template <class Reply>
void refuse(Request& request, MineResult::Error error) {
  Reply reply;
  reply.set_error(error);
  request.reply(reply);
}

// Called last, once the player's records are changed, because it takes the sync that goes out with
// the answer.
template <class Reply>
void grant(Request& request, MineUpdate update) {
  Reply reply;
  reply.set_error(MineResult::NO_ERROR_CODE);
  *update.mutable_client() = request.player.takeSync();
  *reply.mutable_update() = std::move(update);
  request.reply(reply);
}

proto::InteractCardTryWorkC2S::Order orderOr(proto::InteractCardTryWorkC2S::Order order) {
  // Anything but LEVEL_LIMIT, an unknown value included, is read as highest level first.
  return order == proto::InteractCardTryWorkC2S::LEVEL_LIMIT ? order
                                                             : proto::InteractCardTryWorkC2S::LEVEL_LARGE;
}

}  // namespace

Mines::Mines(Game& game) : Feature(game) {
  handle(&Mines::query);
  handle(&Mines::changeCard);
  handle(&Mines::tryWork);
  handle(&Mines::fight);
  handle(&Mines::addHole);
  handle(&Mines::collect);
}

void Mines::onCreate(Player& player) {
  auto& mine = mineOf(player);
  mine.set_id(player.id());
  mine.set_card_count(workerSlotsOf(player));
  mine.set_pos_count(kStartingHoles);
  // Positions count from 0, and pos_count must match the number of holes added: addHole derives
  // the next position from it.
  for (int hole = 0; hole < kStartingHoles; ++hole) mine.add_pos()->set_pos(hole);
}

void Mines::onStart() {
  // The set is filled anew from the stored workers at each start; without this, shifts begun
  // before a restart would not be ended by the tick.
  for (const Player* player : game.players().all()) {
    if (hasWorkerAtWork(*player)) _atWork.insert(player->id());
  }
  staffMadeUpMines();
}

// Achievement points may have grown since the count was stored, and with them the number of
// workers allowed.
void Mines::onLogin(Player& player) { mineOf(player).set_card_count(workerSlotsOf(player)); }

int Mines::workerSlotsOf(const Player& player) {
  const int points = player.state().achievement_state().achievement_point();
  int rank = 1;
  for (const auto& row : AllConfig::position()) {
    // Takes the highest rank whose points are reached, in whatever order the rows come. With no
    // row reached it stays 1, and a rank without a row of its own in minecardcount falls back on
    // row 1, which must exist.
    if (row.achievement_point() <= points) rank = std::max(rank, row.id());
  }
  const auto* slots = AllConfig::minecardcount().find(rank);
  return slots ? slots->max_card_count() : AllConfig::minecardcount().at(1).max_card_count();
}

void Mines::describeHoles(const Player& owner, proto::RelationRecord& record) {
  const Mine& mine = mineOf(owner);
  record.set_minerposcount(mine.pos_count());
  // A hole without a worker has no card, whose owner then reads as 0.
  record.set_mineridlepos(static_cast<int>(std::ranges::count_if(
      mine.pos(), [](const proto::MineHole& hole) { return hole.card().ower() <= 0; })));
}

// The lower of the two levels sets the pay, by the minute of the shift.
proto::MineAward Mines::earningsOf(const Player& worker, const Player& owner, int64_t duration) {
  proto::MineAward award;
  const auto shift = std::ranges::find(AllConfig::mineinitdata(), duration, &cfg::MineInitDataConfig::time);
  const auto* yield = AllConfig::minecoin().find(std::min(worker.level(), owner.level()));
  // An unknown shift or level pays nothing, but the shift itself is not prevented here; callers
  // check the duration with isShift.
  if (shift == AllConfig::mineinitdata().end() || !yield) return award;
  // For a shift of 3600 seconds, a coin rate of 5000 and a yield of 10 a minute: 60 * 5000 / 10000
  // * 10 = 300 coins. Fractions are dropped only at the end.
  const double minutes = static_cast<double>(duration) / 60;
  award.set_coin(
      static_cast<int64_t>(std::floor(minutes * shift->coin_rate() / kRateUnit * yield->miner_get())));
  award.set_loyalty(
      static_cast<int64_t>(std::floor(minutes * shift->loyalty_rate() / kRateUnit * yield->miner_loyalty())));
  return award;
}

void Mines::query(Request& request, const proto::InteractQueryDataC2S& message) {
  proto::InteractQueryDataResultS2C reply;
  // An unknown id is answered as well, with a reply that has no data.
  if (Player* owner = game.players().find(message.id())) {
    Mine& mine = mineOf(*owner);
    mine.set_id(owner->id());
    if (owner == &request.player) mine.set_card_count(workerSlotsOf(*owner));
    *reply.mutable_data()->mutable_base() = mine;
    // Only the own reports: the client shows them whatever mine it asked for.
    if (owner == &request.player) {
      MineUpdate reports;
      addReports(reports, *owner);
      *reply.mutable_data()->mutable_report() = reports.report();
    }
  }
  request.reply(reply);
}

void Mines::changeCard(Request& request, const proto::InteractChangeCardC2S& message) {
  using Reply = proto::InteractChangeCardResultS2C;
  Player& player = request.player;
  Mine& mine = mineOf(player);
  proto::Card* card = player.inventory().findCard(message.card());
  const auto* unit = card ? AllConfig::unit().find(card->config_id()) : nullptr;
  // The card test comes first, since unit is null for a missing card too; the order of the tests
  // keeps null from being read.
  if (!card || !unit || unit->is_exp_card() > 0) return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);
  if (card->is_active()) return refuse<Reply>(request, MineResult::CARD_IS_ACTIVE);
  // A card that is already in the mine, idle or working, has another state, so it cannot be
  // entered twice.
  if (card->state() != proto::Card::MINE_NONE) return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);
  proto::MineCard* replaced = message.target() > 0 ? workerIn(mine, message.target()) : nullptr;
  // A target must be one of the player's own workers and idle; one at work still occupies a
  // friend's hole.
  if (message.target() > 0 && (!replaced || isWorking(*replaced)))
    return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);
  // Replacing leaves the number of workers as it was, so a free slot is needed only without a
  // target.
  if (!replaced && mine.card_size() >= workerSlotsOf(player))
    return refuse<Reply>(request, MineResult::MINES_FULL);
  // Two cards of the same general, told by their common root, may not both be workers. The one
  // being replaced is left out, so a general can take the place of his own other card.
  const bool sameGeneral = std::ranges::any_of(mine.card(), [&](const proto::MineCard& worker) {
    return worker.card() != message.target() && rootOf(worker.info().config_id()) == unit->unit_root();
  });
  if (sameGeneral) return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);

  MineUpdate update;
  if (replaced) {
    // The card has to be released while the record still exists, and the change copied before it
    // is erased; replaced points to nothing valid after eraseFrom.
    setState(player, *replaced, proto::Card::MINE_NONE);
    addChange(update, MineUpdate::OP_REMOVE, *replaced);
    eraseFrom(*mine.mutable_card(), &proto::MineCard::card, message.target());
  }
  auto& worker = *mine.add_card();
  worker.set_ower(player.id());
  worker.set_card(card->id());
  worker.set_ownername(player.name());
  setState(player, worker, proto::Card::MINE_NORMAL);
  addChange(update, MineUpdate::OP_ADD, worker);
  addBase(update, player);
  grant<Reply>(request, std::move(update));
}

void Mines::tryWork(Request& request, const proto::InteractCardTryWorkC2S& message) {
  using Reply = proto::InteractCardTryWorkResultS2C;
  // Card 0 asks the server to choose both worker and hole.
  if (message.card() == 0) return quickWork(request, message);
  Player& player = request.player;
  proto::MineCard* worker = workerIn(mineOf(player), message.card());
  if (!worker || !isIdle(*worker)) return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);
  Player* owner = game.players().find(message.miners());
  // A player's own mine is no target, and a mine is open to its owner's friends only.
  if (!owner || owner == &player || !Friends::areFriends(player, owner->id()) || !isShift(message.duration()))
    return refuse<Reply>(request, MineResult::NOT_FOUND_TARGET);
  proto::MineHole* hole = holeAt(mineOf(*owner), message.pos());
  if (!hole) return refuse<Reply>(request, MineResult::NOT_FOUND_POS);
  // A taken hole is not handed over here; that is what fight is for.
  if (hole->card().ower() > 0) return refuse<Reply>(request, MineResult::MINES_FULL);

  MineUpdate update;
  startWork(player, *worker, *owner, message.pos(), message.duration(), update);
  grant<Reply>(request, std::move(update));
  // The requester has his answer already; this tells the mine's owner.
  pushMine(*owner);
}

// The server chooses: workers by level in one order, friends' mines by their owners' level in the other, and
// in each mine its free holes in position order.
void Mines::quickWork(Request& request, const proto::InteractCardTryWorkC2S& message) {
  using Reply = proto::InteractCardTryWorkResultS2C;
  using Order = proto::InteractCardTryWorkC2S;
  Player& player = request.player;
  Mine& mine = mineOf(player);
  // Holds card ids instead of pointers; the records are looked up again when they are needed.
  std::vector<int> workers;
  for (const auto& worker : mine.card()) {
    if (isIdle(worker)) workers.push_back(worker.card());
  }
  if (workers.empty() || !isShift(message.duration()))
    return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);
  const bool lowWorkersFirst = orderOr(message.card_type()) == Order::LEVEL_LIMIT;
  // The sort is stable, so workers of equal level keep their order in the mine.
  std::ranges::stable_sort(workers, [&](int one, int other) {
    const int a = levelOf(workerIn(mine, one)->info()), b = levelOf(workerIn(mine, other)->info());
    return lowWorkersFirst ? a < b : a > b;
  });
  std::vector<Player*> owners;
  for (const int64_t id : player.part<record::Friends>().friend_id()) {
    if (Player* owner = game.players().find(id)) owners.push_back(owner);
  }
  const bool lowOwnersFirst = orderOr(message.type()) == Order::LEVEL_LIMIT;
  std::ranges::stable_sort(owners, [&](const Player* one, const Player* other) {
    return lowOwnersFirst ? one->level() < other->level() : one->level() > other->level();
  });

  MineUpdate update;
  // Moves on through all the mines. With three workers, one free hole in the first mine and four
  // in the second, the first worker goes to the first mine, the other two to the second, and two
  // holes stay free.
  auto next = workers.begin();
  for (Player* owner : owners) {
    bool changed = false;
    for (auto& hole : *mineOf(*owner).mutable_pos()) {
      if (next == workers.end()) break;
      if (hole.card().ower() > 0) continue;
      startWork(player, *workerIn(mine, *next++), *owner, hole.pos(), message.duration(), update);
      changed = true;
    }
    if (changed) pushMine(*owner);
  }
  // Nobody was sent: each hole was taken, or there is no friend at all.
  if (next == workers.begin()) return refuse<Reply>(request, MineResult::ALL_FRIEND_FULL);
  grant<Reply>(request, std::move(update));
}

// Expects an idle worker, or one just freed, and a hole that exists in the owner's mine, as the
// look-up below is not tested. Fills both records and adds the change to the update, while the
// answer and the pushes are left to the caller.
void Mines::startWork(Player& worker, proto::MineCard& record, Player& owner, int hole, int64_t duration,
                      MineUpdate& update) {
  _atWork.insert(worker.id());
  record.set_ower(worker.id());
  record.set_miners(owner.id());
  record.set_pos(hole);
  record.set_start(now());
  record.set_duration(duration);
  record.set_minername(owner.name());
  record.set_ownername(worker.name());
  *record.mutable_award() = earningsOf(worker, owner, duration);
  // Comes after the fields and before the copy into the hole, so that the hole's copy shows the
  // worker as working, with its current card.
  setState(worker, record, proto::Card::MINE_WORK);
  *holeAt(mineOf(owner), hole)->mutable_card() = record;
  addChange(update, MineUpdate::OP_UPDATE, record);
  worker.deeds().add(cfg::SEND_MINER);
}

void Mines::fight(Request& request, const proto::InteractCardFightC2S& message) {
  using Reply = proto::InteractCardFightResultS2C;
  Player& player = request.player;
  proto::MineCard* attacker = workerIn(mineOf(player), message.card());
  // The attacker must be idle, since winning sends it to work in the hole at once.
  if (!attacker || !isIdle(*attacker)) return refuse<Reply>(request, MineResult::NOT_FOUND_CARD);
  Player* owner = game.players().find(message.target());
  if (!owner || owner == &player || !Friends::areFriends(player, owner->id()) || !isShift(message.duration()))
    return refuse<Reply>(request, MineResult::NOT_FOUND_TARGET);
  proto::MineHole* hole = holeAt(mineOf(*owner), message.target_pos());
  // An empty hole is entered with tryWork, and nobody fights his own worker.
  if (!hole || hole->card().ower() <= 0 || hole->card().ower() == player.id())
    return refuse<Reply>(request, MineResult::NOT_FOUND_POS);
  Player* defender = game.players().find(hole->card().ower());
  // The hole holds only a copy. The record to judge and to free is the one in the defender's own
  // mine, found by the owner and card that the copy names.
  proto::MineCard* held = defender ? workerIn(mineOf(*defender), hole->card().card()) : nullptr;
  if (!held) return refuse<Reply>(request, MineResult::NOT_FOUND_POS);

  // The stronger general keeps the hole; a tie goes to the one that holds it.
  const bool hasWon = strengthOf(attacker->info()) > strengthOf(held->info());
  // One report goes into the logs of both sides; the mine's owner is named in it but gets no entry
  // unless he is the defender.
  proto::MineReport report;
  report.set_type(report.REPORT_FIGHT);
  report.set_attacker(player.id());
  report.set_attackername(player.name());
  report.set_winner(hasWon ? player.id() : defender->id());
  report.set_worker(defender->id());
  report.set_workername(defender->name());
  report.set_miners(owner->id());
  report.set_minername(owner->name());
  report.set_time(now());
  *player.part<record::MineLog>().add_reports() = report;
  *defender->part<record::MineLog>().add_reports() = report;

  MineUpdate update;
  MineUpdate defenderUpdate;
  if (hasWon) {
    // The loser's worker is freed first and its award cleared with it, so a broken shift pays
    // neither its owner nor the mine. Then the hole is emptied and the attacker starts a full
    // shift of its own.
    makeIdle(*defender, *held);
    addChange(defenderUpdate, MineUpdate::OP_UPDATE, *held);
    hole->clear_card();
    startWork(player, *attacker, *owner, message.target_pos(), message.duration(), update);
  }
  addReports(update, player);
  Reply reply;
  reply.set_error(MineResult::NO_ERROR_CODE);
  reply.set_winner(report.winner());
  *update.mutable_client() = player.takeSync();
  *reply.mutable_update() = std::move(update);
  request.reply(reply);

  // The defender hears of the fight even when he kept the hole; the list of changed workers is
  // then empty.
  addReports(defenderUpdate, *defender);
  push(*defender, std::move(defenderUpdate));
  // For the mine's owner something changed only if the hole went to another worker.
  if (hasWon && owner != defender) pushMine(*owner);
}

void Mines::addHole(Request& request, const proto::InteractAddMinesPosC2S&) {
  using Reply = proto::InteractAddMinesPosResultS2C;
  Player& player = request.player;
  Mine& mine = mineOf(player);
  // The number of the hole to buy, counted from 1: with four holes it is 5, and a ninth is
  // refused.
  const int next = mine.pos_count() + 1;
  if (next > kHoleCount) return refuse<Reply>(request, MineResult::MINES_FULL);
  std::optional<int64_t> price;
  std::vector<int64_t> prices;
  for (const auto& row : AllConfig::cost()) {
    if (row.type() != kHoleCostType) continue;
    // The first row whose range covers the number sets the price. If none does, the rows are read
    // as a list, and the fifth hole costs what the fifth row of this type says.
    if (!price && row.min_count() <= next && next <= row.max_count()) price = row.cost();
    prices.push_back(row.cost());
  }
  if (!price && next <= std::ssize(prices)) price = prices[next - 1];
  // The last test, because spend takes the gold when it succeeds; nothing after it may refuse. A
  // hole without a price is refused like one that cannot be paid.
  if (!price || !player.treasury().spend(Reward::gold(*price)))
    return refuse<Reply>(request, MineResult::MONEY_LIMIT);

  mine.set_pos_count(next);
  auto& hole = *mine.add_pos();
  // Positions start at 0, so the fifth hole lies at position 4.
  hole.set_pos(next - 1);
  MineUpdate update;
  addBase(update, player);
  auto& change = *update.add_poss();
  change.set_op(MineUpdate::OP_ADD);
  *change.mutable_pos() = hole;
  grant<Reply>(request, std::move(update));
}

void Mines::collect(Request& request, const proto::InteractGetCoinC2S&) {
  using Reply = proto::InteractGetCoinResultS2C;
  Player& player = request.player;
  Mine& mine = mineOf(player);
  // Granted before the store is set to zero, as the amounts are read from it. An empty store is
  // not refused.
  player.treasury().grant(
      {Reward::coins(mine.award().coin()), Reward::of(Reward::Kind::Loyalty, mine.award().loyalty())});
  mine.mutable_award()->set_coin(0);
  mine.mutable_award()->set_loyalty(0);
  MineUpdate update;
  addBase(update, player);
  grant<Reply>(request, std::move(update));
}

// Players are only looked at here, and taken for writing when something is due, so that a tick stores nobody
// for nothing. A player whose workers have all come home leaves the list by the state that the transaction
// began with, which a roll-back cannot take back.
void Mines::onWorldTick() {
  for (auto id = _atWork.begin(); id != _atWork.end();) {
    const Player* worker = game.players().look(*id);
    if (!worker || !hasWorkerAtWork(*worker)) {
      id = _atWork.erase(id);
      continue;
    }
    // A player whose last shift ends here keeps his place in the set for now; a later tick finds
    // nobody at work and removes him.
    if (hasShiftOver(*worker, now())) finishShifts(game.players().at(*id));
    ++id;
  }
  // Idle workers of made-up players are not covered by _atWork, so all made-up players are looked
  // at on each tick.
  for (const Player* madeUp : game.players().madeUp()) {
    if (hasRestedWorker(*madeUp, now())) sendMadeUpWorkers(game.players().at(madeUp->id()));
  }
}

// The worker's owner is paid for the shift, and the mine earns as much for its owner to collect.
void Mines::finishShifts(Player& worker) {
  MineUpdate update;
  for (auto& record : *mineOf(worker).mutable_card()) {
    if (!isWorking(record) || record.start() + record.duration() > now()) continue;
    // If the mine's owner cannot be found, the worker is still paid and freed.
    if (Player* owner = game.players().find(record.miners())) {
      Mine& mine = mineOf(*owner);
      // The hole is emptied only if it still holds this very worker, told by card and owner, so
      // that nobody else's is removed.
      if (proto::MineHole* hole = holeAt(mine, record.pos());
          hole && hole->card().card() == record.card() && hole->card().ower() == worker.id())
        hole->clear_card();
      // Added to what was not collected yet. A shift worth 300 coins puts 300 into the mine's
      // store and pays 300 to the worker's owner directly.
      mine.mutable_award()->set_coin(mine.award().coin() + record.award().coin());
      mine.mutable_award()->set_loyalty(mine.award().loyalty() + record.award().loyalty());
      if (owner != &worker) pushMine(*owner);
    }
    // Has to come before makeIdle, which clears the award.
    worker.treasury().grant(
        {Reward::coins(record.award().coin()), Reward::of(Reward::Kind::Loyalty, record.award().loyalty())});
    makeIdle(worker, record);
    // A made-up worker rests from now before its next shift.
    record.set_start(now());
    addChange(update, MineUpdate::OP_UPDATE, record);
  }
  // With no shift ended there is nothing to tell.
  if (update.cards_size() > 0) push(worker, std::move(update));
}

// Once, for a new server: every made-up player takes on fresh generals as workers and sends them out.
void Mines::staffMadeUpMines() {
  std::vector<Player*> madeUp;
  for (const Player* player : game.players().madeUp()) madeUp.push_back(&game.players().at(player->id()));
  // One worker in any of these mines shows that the staffing was done before, perhaps in an
  // earlier run of the server, and it is not repeated.
  if (madeUp.empty() ||
      std::ranges::any_of(madeUp, [](Player* player) { return mineOf(*player).card_size() > 0; }))
    return;
  std::vector<int> generals;
  for (const auto& unit : AllConfig::unit()) {
    // Only units of grade 0 that belong to a group and are no experience cards, which changeCard
    // would refuse as workers too.
    if (unit.card_rank() == 0 && unit.is_exp_card() == 0 && unit.group() > 0) generals.push_back(unit.id());
  }
  if (generals.empty()) return;
  for (Player* player : madeUp) {
    std::vector<int> left = generals;
    for (int index = 0; index < std::min<int>(kMadeUpWorkers, std::ssize(left)); ++index) {
      const int general = game.dice().pick(left);
      // Removes all units with the picked one's root, itself included, so that no mine gets the
      // same general twice, the rule that changeCard keeps for players.
      std::erase_if(left, [&](int other) { return rootOf(other) == rootOf(general); });
      proto::Card& card = player->inventory().addCard(general);
      card.set_state(proto::Card::MINE_NONE);
      auto& worker = *mineOf(*player).add_card();
      worker.set_ower(player->id());
      worker.set_card(card.id());
      worker.set_ownername(player->name());
      setState(*player, worker, proto::Card::MINE_NORMAL);
    }
  }
  for (Player* player : madeUp) sendMadeUpWorkers(*player);
}

// A rested worker goes to the first free hole among its owner's friends, then among the made-up players after
// its owner.
void Mines::sendMadeUpWorkers(Player& madeUp) {
  Mine& mine = mineOf(madeUp);
  for (auto& worker : *mine.mutable_card()) {
    // The same test of rest as in hasRestedWorker; that one only says that somebody is due, and
    // this picks out who. The two must agree, or a tick would take the player for writing without
    // sending anyone.
    if (!isIdle(worker) || (worker.start() > 0 && worker.start() + kMadeUpRest > now())) continue;
    std::vector<int64_t> candidates(madeUp.part<record::Friends>().friend_id().begin(),
                                    madeUp.part<record::Friends>().friend_id().end());
    std::vector<int64_t> others;
    for (const Player* player : game.players().madeUp()) {
      if (player->id() != madeUp.id()) others.push_back(player->id());
    }
    // Spreads the workers over the mines by letting each player begin with the one after himself.
    // For id 5 and others 3, 9 and 12, the order becomes 9, 12, 3. The search needs the ids in
    // ascending order.
    const auto after = std::ranges::upper_bound(others, madeUp.id());
    std::rotate(others.begin(), after, others.end());
    candidates.insert(candidates.end(), others.begin(), others.end());
    for (const int64_t id : candidates) {
      Player* owner = game.players().find(id);
      if (!owner) continue;
      auto& holes = *mineOf(*owner).mutable_pos();
      const auto free =
          std::ranges::find_if(holes, [](const proto::MineHole& hole) { return hole.card().ower() <= 0; });
      // A full mine is passed over. If all are full, the worker stays idle with its start time
      // unchanged and is tried again on the next tick.
      if (free == holes.end()) continue;
      std::vector<int64_t> shifts;
      for (const auto& row : AllConfig::mineinitdata()) shifts.push_back(row.time());
      if (shifts.empty()) return;
      // startWork needs an update to write to, but a made-up player has no client to read it.
      MineUpdate ignored;
      startWork(madeUp, worker, *owner, free->pos(), game.dice().pick(shifts), ignored);
      pushMine(*owner);
      // The worker has its hole; the next one searches again from the first candidate.
      break;
    }
  }
}

}  // namespace standin
