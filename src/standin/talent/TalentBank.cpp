#include "standin/talent/TalentBank.h"

#include <algorithm>

#include "config/player.pb.h"
#include "config/talent.pb.h"
#include "protocol/talent.pb.h"

namespace standin {
namespace {

constexpr int kTalentsFeature = 20;
constexpr double kDoubleChance = 0.1;

// Rows of `talent_init`.
enum class Production { PileCap = 2, PointsPerInterval, IntervalSeconds };

int64_t valueOf(Production row) { return AllConfig::talent_init().at(static_cast<int>(row)).data(); }

// Counts what was made until now into the pile. The time spent on the next point is kept, unless it is full.
void produce(proto::Talent& bank, int64_t now) {
  const int64_t secondsPerPoint =
      valueOf(Production::IntervalSeconds) / valueOf(Production::PointsPerInterval);
  const int64_t made = std::max<int64_t>(now - bank.talent_product_time(), 0) / secondsPerPoint;
  const int64_t cap = valueOf(Production::PileCap);
  bank.set_talent_product(std::min(bank.talent_product() + made, cap));
  bank.set_talent_product_time(
      bank.talent_product() == cap ? now : bank.talent_product_time() + made * secondsPerPoint);
}

}  // namespace

TalentBank::TalentBank(Game& game) : Feature(game) { handle(&TalentBank::collect); }

void TalentBank::collect(Request& request, const proto::TalentGetPointC2S&) {
  using Reply = proto::TalentGetPointResultS2C;
  using Error = proto::TalentError;
  Player& player = request.player;
  if (player.level() < AllConfig::systemopen().at(kTalentsFeature).type_value())
    return request.replyWith<Reply>(Error::PLAYER_LEVEL_LIMIT);

  proto::Talent bank = player.state().talent();
  produce(bank, now());
  const int64_t room =
      AllConfig::bank_levelup_time().at(bank.talent_bank()).max_point() - bank.talent_point();
  const int64_t taken = std::min<int64_t>(bank.talent_product(), room);
  if (taken <= 0) return request.replyWith<Reply>(Error::NO_PRODUCE_POINT);

  Reply reply;
  reply.set_error(Error::NO_ERROR_CODE);
  reply.set_double_point(2 * taken <= room && game.dice().chance(kDoubleChance));
  reply.set_point(reply.double_point() ? 2 * taken : taken);
  bank.set_talent_product(bank.talent_product() - taken);
  bank.set_talent_point(bank.talent_point() + reply.point());
  *player.state().mutable_talent() = bank;
  request.reply(reply);
}

}  // namespace standin
