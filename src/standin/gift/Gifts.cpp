/*
 * Pays out gift codes and the reward for a day's first share. Both handlers check first, then note
 * the use, then grant, so a repeated request finds the note and is refused without a second
 * reward.
 */
#include "standin/gift/Gifts.h"

#include "config/login.pb.h"
#include "protocol/system.pb.h"
#include "standin/core/Lists.h"
#include "standin/gift_codes.pb.h"

namespace standin {

Gifts::Gifts(Game& game) : Feature(game) {
  handle(&Gifts::redeem);
  handle(&Gifts::rewardShare);
}

void Gifts::redeem(Request& request, const proto::AwardCodeC2S& message) {
  using Reply = proto::AwardCodeResultS2C;
  std::string code = message.code();
  // Codes match without regard to case as long as the table holds them in capitals: abc1 is looked
  // up as ABC1. toupper is undefined for negative values, hence the unsigned char.
  for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const auto* gift = AllConfig::award_code().findIf([&](const auto& row) { return row.code() == code; });
  if (!gift) return request.replyWith<Reply>(Reply::NOT_FOUND_CODE);

  auto& usedByPlayer = request.player.part<record::UsedGiftCodes>();
  auto& usedUp = game.shared<record::UsedGiftCodes>();
  // Asked before the shared list, so a player who repeats a single-use code hears that they used
  // it themselves.
  if (contains(usedByPlayer.code(), gift->id())) return request.replyWith<Reply>(Reply::YOU_USED_CODE);
  if (contains(usedUp.code(), gift->id())) return request.replyWith<Reply>(Reply::CODE_IS_USEED);

  usedByPlayer.add_code(gift->id());
  if (gift->is_single_use()) usedUp.add_code(gift->id());
  request.player.treasury().grant(rewardsOf(gift->bonus()));
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

void Gifts::rewardShare(Request& request, const proto::ReqWechatShare&) {
  using Reply = proto::ReqWechatShareResult;
  Player& player = request.player;
  if (player.today().wechat_share_is_done() > 0) return request.replyWith<Reply>(Reply::HasShared);
  player.today().set_wechat_share_is_done(1);
  player.treasury().grant(rewardsOf(AllConfig::wechat().at(player.level()).bonus()));
  request.replyWith<Reply>(Reply::FistShare);
}

}  // namespace standin
