/*
 * Pays out a chapter's chest when its stars suffice, and hands tower awards to the tower's own
 * feature. The player's award record remembers each claimed chest by its id.
 */
#include "standin/campaign/Chests.h"

#include "standin/campaign/StageBook.h"
#include "standin/core/Lists.h"
#include "standin/tower/Tower.h"

namespace standin {

Chests::Chests(Game& game) : Feature(game) { handle(&Chests::claim); }

void Chests::claim(Request& request, const proto::QueryAwardC2S& message) {
  using Reply = proto::QueryAwardResultS2C;
  using Award = proto::PlayerAwardRecord::Award;
  Player& player = request.player;
  if (message.type() == proto::BABLE_AWARD) return game.feature<Tower>().claimFloor(request, message.id());
  const auto* chest =
      message.type() == proto::CHEPTER_AWARD ? AllConfig::chapter_award().find(message.id()) : nullptr;
  // The null test comes first: an unknown id or another award type leaves no chest to read.
  if (!chest || StageBook(player).starsOf(chest->chapter()) < chest->star())
    return request.replyWith<Reply>(Reply::NO_AWARD);
  auto& claimed = *player.state().mutable_award_record()->mutable_chepter();
  if (findIn(claimed, &Award::id, chest->id())) return request.replyWith<Reply>(Reply::HAS_GET_AWARD);

  // The claim is written down before the goods are granted, so a second request finds it.
  Award& award = *claimed.Add();
  award.set_id(chest->id());
  award.set_type(proto::CHEPTER_AWARD);
  award.set_data(1);
  player.treasury().grant(rewardsOfDrops(chest->drop(), player.level()));
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
