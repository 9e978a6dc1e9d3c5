/*
 * Answers the talent requests from the state kept in `player.state().talent()`. Points pile up
 * with elapsed time but are counted only when collect calls produce. Raising a talent or the bank
 * takes the price and stores a finish time; the level itself changes later, when settle finds that
 * time passed or finishNow is paid, through settleRises and settleBank. collect and finishNow work
 * on a copy and write it back on success, while raiseTalent, raiseBank and settle change the state
 * in place.
 */
#include "standin/talent/TalentBank.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "config/player.pb.h"
#include "config/talent.pb.h"
#include "protocol/talent.pb.h"
#include "standin/player/Talents.h"

namespace standin {
namespace {

constexpr int kTalentsFeature = 20;
constexpr double kDoubleChance = 0.1;

// Rows of `talent_init`.
enum class Production { PileCap = 2, PointsPerInterval, IntervalSeconds };

// The enumerators are row ids that count on from 2, so PointsPerInterval reads row 3 and
// IntervalSeconds row 4; reordering them would read other rows.
int64_t valueOf(Production row) { return AllConfig::talent_init().at(static_cast<int>(row)).data(); }

// Counts what was made until now into the pile. The time spent on the next point is kept, unless it is full.
void produce(proto::Talent& bank, int64_t now) {
  // Whole seconds, rounded down: 3600 seconds for 7 points gives 514. The quotient divides below,
  // so the interval must hold at least as many seconds as points.
  const int64_t secondsPerPoint =
      valueOf(Production::IntervalSeconds) / valueOf(Production::PointsPerInterval);
  // A stored time that lies ahead of now counts as no time at all, so the pile cannot shrink.
  const int64_t made = std::max<int64_t>(now - bank.talent_product_time(), 0) / secondsPerPoint;
  const int64_t cap = valueOf(Production::PileCap);
  bank.set_talent_product(std::min(bank.talent_product() + made, cap));
  // With 10 seconds a point and 25 elapsed, 2 points are made and the time moves on by 20, leaving
  // 5 seconds towards the next. At the cap it jumps to now, so a full pile saves up no time.
  bank.set_talent_product_time(
      bank.talent_product() == cap ? now : bank.talent_product_time() + made * secondsPerPoint);
}

using Error = proto::TalentError;

// A whole number of gold for a share of a price: never less than the share.
int64_t shareOf(int64_t price, int64_t part, int64_t whole) {
  // Nothing missing costs nothing, and a zero whole never reaches the division.
  if (part <= 0 || whole <= 0) return 0;
  // Adding whole - 1 rounds up: a third of 10 gives (10 + 2) / 3 = 4. Capping the part keeps the
  // result at or below the price.
  return (price * std::min(part, whole) + whole - 1) / whole;
}

// Gives 0 when the table has no row for the root's current talent, so a prerequisite of level 1 or
// more then counts as not met.
int levelOfRoot(const proto::Talent& bank, int root) {
  const auto* row = AllConfig::talent().find(currentTalentOf(bank, root));
  return row ? row->level() : 0;
}

// Replaces a talent's learned level by the next one.
void learn(proto::Talent& bank, int reached) {
  const int root = AllConfig::talent().at(reached).talent_root();
  std::vector<int> kept;
  for (const int learned : bank.talent_list()) {
    const auto* row = AllConfig::talent().find(learned);
    // Learned ids that the table does not know are kept; only those of the same root make way.
    if (!row || row->talent_root() != root) kept.push_back(learned);
  }
  kept.push_back(reached);
  bank.mutable_talent_list()->Assign(kept.begin(), kept.end());
}

// Every rise whose time has come (only the one named, when one is) is learned; returns the levels reached.
std::vector<int> settleRises(proto::Talent& bank, int64_t now, std::optional<int> only = std::nullopt) {
  std::vector<int> reached;
  // Rises that stay are gathered aside and swapped in at the end, so the list is not changed while
  // it is walked.
  google::protobuf::RepeatedPtrField<proto::Talent::LevelUp> rising;
  for (const auto& rise : bank.talent_up()) {
    // An entry without a talent is neither learned nor kept.
    if (rise.talent_id() == 0) continue;
    // With a name given the time is not looked at: that rise is learned early, and others stay
    // even if they are due.
    if (only ? rise.talent_id() == *only : rise.talent_up_time() <= now) {
      learn(bank, rise.talent_id());
      reached.push_back(rise.talent_id());
    } else {
      *rising.Add() = rise;
    }
  }
  bank.mutable_talent_up()->Swap(&rising);
  return reached;
}

// A finish time of 0 means that no rise is running. The result tells whether the level went up.
bool settleBank(proto::Talent& bank, int64_t now, bool atOnce = false) {
  if (bank.bank_level_up_time() == 0 || (!atOnce && bank.bank_level_up_time() > now)) return false;
  bank.set_talent_bank(bank.talent_bank() + 1);
  // Without this the next call would raise the level again, and raiseBank would go on refusing.
  bank.set_bank_level_up_time(0);
  return true;
}

bool isOpenFor(const Player& player) {
  return player.level() >= AllConfig::systemopen().at(kTalentsFeature).type_value();
}

// Why the current level may not be raised now, or NO_ERROR_CODE.
Error::Code checkRaise(const Player& player, const cfg::TalentConfig& level) {
  const proto::Talent& bank = player.state().talent();
  // The request names the level held now, not the one wanted, so repeating it after the rise is
  // refused.
  if (currentTalentOf(bank, level.talent_root()) != level.id()) return Error::TALENT_ID_NOT_LEARN;
  if (level.next_id() == 0) return Error::TALENT_IS_LEARED;
  // One rise at a time for all the talents together. One that is due still blocks until it has
  // been settled.
  if (bank.talent_up_size() > 0) return Error::OTHER_TALENT_LEVEL_UP;
  if (player.level() < level.player_level()) return Error::PLAYER_LEVEL_LIMIT;
  if (talentPointsLearned(bank, level.type()) < level.total_talent_point())
    return Error::NEED_USED_MORE_POINT;
  if (level.condition_talent() != 0) {
    const auto* required = AllConfig::talent().find(level.condition_talent());
    // Levels are compared along the root, so having gone beyond the required level also satisfies
    // the condition.
    if (!required || levelOfRoot(bank, required->talent_root()) < required->level())
      return Error::NEED_CONDITION_TALENT;
  }
  return Error::NO_ERROR_CODE;
}

}  // namespace

TalentBank::TalentBank(Game& game) : Feature(game) {
  handle(&TalentBank::collect);
  handle(&TalentBank::raiseTalent);
  handle(&TalentBank::raiseBank);
  handle(&TalentBank::finishNow);
  handle(&TalentBank::settle);
}

void TalentBank::collect(Request& request, const proto::TalentGetPointC2S&) {
  using Reply = proto::TalentGetPointResultS2C;
  Player& player = request.player;
  if (!isOpenFor(player)) return request.replyWith<Reply>(Error::PLAYER_LEVEL_LIMIT);

  // produce changes only this copy. A refusal below leaves the stored pile and time alone, and the
  // same time is counted afresh at the next call.
  proto::Talent bank = player.state().talent();
  produce(bank, now());
  const int64_t room =
      AllConfig::bank_levelup_time().at(bank.talent_bank()).max_point() - bank.talent_point();
  // What does not fit stays in the pile. A bank at or over its maximum makes this 0 or less, which
  // is refused.
  const int64_t taken = std::min<int64_t>(bank.talent_product(), room);
  if (taken <= 0) return request.replyWith<Reply>(Error::NO_PRODUCE_POINT);

  Reply reply;
  reply.set_error(Error::NO_ERROR_CODE);
  // The dice are thrown only when the doubled amount fits: with room for 100, a pile of 50 may pay
  // 100, but a pile of 60 pays 60. The pile loses the single amount either way.
  reply.set_double_point(2 * taken <= room && game.dice().chance(kDoubleChance));
  reply.set_point(reply.double_point() ? 2 * taken : taken);
  bank.set_talent_product(bank.talent_product() - taken);
  bank.set_talent_point(bank.talent_point() + reply.point());
  *player.state().mutable_talent() = bank;
  request.reply(reply);
}

// The player may make up for missing points and coins with gold, at a share of the level's gold prices.
void TalentBank::raiseTalent(Request& request, const proto::TalentLevelUpC2S& message) {
  using Reply = proto::TalentLevelUpResultS2C;
  Player& player = request.player;
  if (!isOpenFor(player)) return request.replyWith<Reply>(Error::PLAYER_LEVEL_LIMIT);
  const auto* level = AllConfig::talent().find(message.talent());
  if (!level) return request.replyWith<Reply>(Error::NOT_FOUND_TALENT);
  if (const Error::Code refusal = checkRaise(player, *level); refusal != Error::NO_ERROR_CODE)
    return request.replyWith<Reply>(refusal);

  const int64_t points = player.state().talent().talent_point();
  const int64_t coins = player.treasury().balance(Reward::Kind::Coin);
  const int64_t pointsShort = std::max<int64_t>(level->talent_point() - points, 0);
  const int64_t coinsShort = std::max<int64_t>(level->cost() - coins, 0);
  // `cost` is the client's consent to pay gold for what is missing. When both are short, the
  // points are named.
  if ((pointsShort || coinsShort) && !message.cost())
    return request.replyWith<Reply>(pointsShort ? Error::NEED_MORE_POINT : Error::NEED_MORE_COIN);
  // Each share is rounded up by itself: 6 of 10 points missing at a price of 50 costs (300 + 9) /
  // 10 = 30 gold.
  const int64_t gold = shareOf(level->point_cost(), pointsShort, level->talent_point()) +
                       shareOf(level->coin_cost(), coinsShort, level->cost());
  if (player.treasury().balance(Reward::Kind::Gold) < gold)
    return request.replyWith<Reply>(Error::NEED_MORE_MONEY);

  // Takes what the player has towards each price and gold for the rest; in that example 4 points
  // and 30 gold.
  const Rewards price{Reward::of(Reward::Kind::TalentPoint, level->talent_point() - pointsShort),
                      Reward::coins(level->cost() - coinsShort), Reward::gold(gold)};
  if (!player.treasury().spend(price)) return request.replyWith<Reply>(Error::SYSTEM_ERROR);
  proto::Talent& bank = *player.state().mutable_talent();
  auto& rise = *bank.add_talent_up();
  // The rise holds the level it leads to, which is what learn expects and finishNow searches for.
  rise.set_talent_id(level->next_id());
  rise.set_talent_up_time(now() + level->talent_next_level_time());
  // A level without waiting time is already due, so it is learned before the reply.
  if (level->talent_next_level_time() <= 0) settleRises(bank, now());
  request.replyWith<Reply>(Error::NO_ERROR_CODE);
}

// The bank's rise is paid in coins, the `money_cost` of its present level.
void TalentBank::raiseBank(Request& request, const proto::TalentBankLevelUpC2S&) {
  using Reply = proto::TalentBankLevelUpResultS2C;
  Player& player = request.player;
  if (!isOpenFor(player)) return request.replyWith<Reply>(Error::PLAYER_LEVEL_LIMIT);
  proto::Talent& bank = *player.state().mutable_talent();
  if (bank.bank_level_up_time() != 0) return request.replyWith<Reply>(Error::BANK_IN_LEVEL_UP);
  const auto& row = AllConfig::bank_levelup_time().at(bank.talent_bank());
  if (!AllConfig::bank_levelup_time().find(bank.talent_bank() + 1))
    return request.replyWith<Reply>(Error::BANK_MAX_LEVEL);
  if (player.level() < row.player_lv()) return request.replyWith<Reply>(Error::PLAYER_LEVEL_LIMIT);
  if (!player.treasury().spend(Reward::coins(row.money_cost())))
    return request.replyWith<Reply>(Error::NEED_MORE_COIN);
  // At least a second is added, so even a row without waiting time gives a finish time ahead of
  // now, for settle to find.
  bank.set_bank_level_up_time(now() + std::max<int64_t>(row.next_level_time(), 1));
  request.replyWith<Reply>(Error::NO_ERROR_CODE);
}

// A talent's rise costs the share of its gold price that the time left makes; the bank's, the whole price.
void TalentBank::finishNow(Request& request, const proto::TalentClearCDC2S& message) {
  using Reply = proto::TalentClearCDResultS2C;
  Player& player = request.player;
  proto::Talent bank = player.state().talent();
  if (message.type() == proto::TalentClearCDC2S::TALENT_BANK) {
    if (bank.bank_level_up_time() == 0) return request.replyWith<Reply>(Error::BANK_NOT_LEVEL_UP);
    const int64_t price = AllConfig::bank_levelup_time().at(bank.talent_bank()).clear_cd_cost();
    if (!player.treasury().spend(Reward::gold(price)))
      return request.replyWith<Reply>(Error::NEED_MORE_MONEY);
    settleBank(bank, now(), true);
  } else {
    const auto* level = AllConfig::talent().find(message.talent());
    if (!level) return request.replyWith<Reply>(Error::NOT_FOUND_TALENT);
    const auto rise = std::ranges::find_if(bank.talent_up(), [&](const proto::Talent::LevelUp& up) {
      // The request names the level being left, whereas the rise holds the next one.
      return up.talent_id() == level->next_id();
    });
    if (level->next_id() == 0 || rise == bank.talent_up().end())
      return request.replyWith<Reply>(Error::TALENT_NOT_LEVEL_UP);
    const int64_t left = std::max<int64_t>(rise->talent_up_time() - now(), 0);
    // With 900 of 3600 seconds left and a full price of 100, this is (90000 + 3599) / 3600 = 25
    // gold. A rise already due costs nothing.
    const int64_t price = shareOf(level->clear_cd_cost(), left, level->talent_next_level_time());
    if (!player.treasury().spend(Reward::gold(price)))
      return request.replyWith<Reply>(Error::NEED_MORE_MONEY);
    settleRises(bank, now(), level->next_id());
  }
  *player.state().mutable_talent() = bank;
  request.replyWith<Reply>(Error::NO_ERROR_CODE);
}

// The client asks once a finish time has passed on its clock: the rises that are due are learned.
void TalentBank::settle(Request& request, const proto::TalentDataQueryC2S&) {
  proto::Talent& bank = *request.player.state().mutable_talent();
  proto::TalentDataQueryResultS2C reply;
  for (const int reached : settleRises(bank, now())) reply.add_talent_up(reached);
  // The reply lists talents only; a bank level gained here shows in the stored state.
  settleBank(bank, now());
  request.reply(reply);
}

}  // namespace standin
