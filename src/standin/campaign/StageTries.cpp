#include "standin/campaign/StageTries.h"

#include "config/vip.pb.h"
#include "protocol/campaign.pb.h"
#include "standin/campaign/Spoils.h"
#include "standin/campaign/StageBook.h"
#include "standin/campaign/WeeklyStages.h"
#include "standin/core/Tables.h"

namespace standin {
namespace {

using proto::BuyTry;
using Check = proto::FightErrorBS2CS;
using SweepReply = proto::QuickFightInstanceResultS2C;

constexpr int kCampaignTryCost = 15;
constexpr int kActivityTryCost = 17;
constexpr int kSweepTicket = 21701001;

// One try for each entry, or none at all.
BuyTry::Result buyTries(Player& player, std::span<const int> stages, int costType) {
  StageBook book(player);
  std::map<int, int> asked;
  int64_t total = 0;
  for (const int id : stages) {
    const auto& stage = AllConfig::stage().at(id);
    if (book.checkOpen(stage) != Check::NO_ERROR_CODE) return BuyTry::stage_closed;
    const int purchase = book.boughtToday(stage) + ++asked[id];
    const auto price = costOfUse(costType, purchase);
    if (stage.permit_buy() != 1 || !price ||
        purchase > vipPrivilege(stage.vip_buy_count(), player.vipLevel()))
      return BuyTry::daily_times_limit;
    total += *price;
  }
  if (!player.treasury().spend(Reward::gold(total))) return BuyTry::money_limit;
  for (const int id : stages) book.addBoughtTry(AllConfig::stage().at(id));
  return BuyTry::success;
}

bool isCampaignStage(int id) {
  const auto* stage = AllConfig::stage().find(id);
  return stage && isOfCampaign(*stage);
}

int freeSweepsLeft(const Player& player) {
  return std::max(0, vipRow(player.vipLevel()).quick_stage() - player.daily().vip_daily().free_quick_stage());
}

SweepReply::Error checkSweep(Player& player, int stage, int count) {
  const StageBook book(player);
  if (count < 1 || !isCampaignStage(stage) || !book.isPassed(stage) ||
      book.checkEntry(AllConfig::stage().at(stage), count) != Check::NO_ERROR_CODE) {
    return SweepReply::CANNOT_ENTER;
  }
  const int64_t possible = freeSweepsLeft(player) + player.inventory().itemCount(kSweepTicket);
  return count <= possible ? SweepReply::NO_ERROR_CODE : SweepReply::QUICK_ITEM_LIMIT;
}

void payForSweep(Player& player) {
  if (freeSweepsLeft(player) > 0) {
    auto& used = *player.daily().mutable_vip_daily();
    used.set_free_quick_stage(used.free_quick_stage() + 1);
  } else if (!player.treasury().spend(Reward::item(kSweepTicket))) {
    throw std::logic_error("a sweep was begun without a ticket");
  }
}

}  // namespace

StageTries::StageTries(Game& game) : Feature(game) {
  handle(&StageTries::buyForCampaign);
  handle(&StageTries::buyForActivity);
  handle(&StageTries::sweep);
}

void StageTries::onNewDay(Player& player) { StageBook(player).beginDay(); }

void StageTries::onTick(Player& player) { StageBook(player).followActivities(); }

void StageTries::buyForCampaign(Request& request, const proto::ReqForcibleBuyStage& message) {
  const std::vector<int> stages(message.stage_id().begin(), message.stage_id().end());
  const bool isOnOffer = !stages.empty() && std::ranges::all_of(stages, isCampaignStage);
  proto::ReqForcibleBuyStageResult reply;
  *reply.mutable_stage_id() = message.stage_id();
  reply.set_result(isOnOffer ? buyTries(request.player, stages, kCampaignTryCost) : BuyTry::stage_closed);
  if (reply.result() == BuyTry::success) {
    auto& today = request.player.today();
    today.set_forcible_buy_stage_count(today.forcible_buy_stage_count() + message.stage_id_size());
  }
  request.reply(std::move(reply));
}

void StageTries::buyForActivity(Request& request, const proto::ReqForcibleBuyActivityStage& message) {
  const bool isOnOffer = isActivityStageOpen(message.activity_id(), message.stage_id(), game.clock());
  proto::ReqForcibleBuyActivityStageResult reply;
  reply.set_activity_id(message.activity_id());
  reply.set_stage_id(message.stage_id());
  reply.set_result(isOnOffer ? buyTries(request.player, std::array{message.stage_id()}, kActivityTryCost)
                             : BuyTry::stage_closed);
  if (reply.result() == BuyTry::success) {
    auto& today = request.player.today();
    today.set_forcible_buy_activity_stage_count(today.forcible_buy_activity_stage_count() + 1);
  }
  request.reply(std::move(reply));
}

void StageTries::sweep(Request& request, const proto::QuickFightInstanceC2S& message) {
  Player& player = request.player;
  SweepReply reply;
  reply.set_error(checkSweep(player, message.instance(), message.count()));
  for (int done = 0; reply.error() == reply.NO_ERROR_CODE && done < message.count(); ++done) {
    payForSweep(player);
    settleWin(player, AllConfig::stage().at(message.instance()));
    *reply.add_client() = player.takeSync();
  }
  request.reply(std::move(reply));
}

}  // namespace standin
