/*
 * Fills one player record either from a ladder message or from a general profile, so that the same
 * getters serve both.
 */
#include "client/model/rank_match/RankMatchPlayer.h"

#include <algorithm>

#include "client/model/player/Avatar.h"
#include "protocol/home.pb.h"

namespace client {

void RankMatchPlayer::update(const proto::PVPRankMatchPlayer& record) {
  if (record.has_base()) _record = record;
}

void RankMatchPlayer::parse(const proto::QueryPlayerShowResultS2C& profile, proto::BattleIndex index) {
  _isCommontype = true;
  // Clearing first removes the ladder numbers and cards of whoever was held before.
  _record.Clear();
  _record.mutable_base()->set_id(profile.id());
  _record.set_name(profile.nick_name());
  _record.set_level(profile.common().level());
  _record.set_head(profile.common().avatar());
  const auto formation =
      std::ranges::find(profile.info(), index, &proto::QueryPlayerShowResultS2C::Formation::index);
  // Without a formation of that index the cards stay empty.
  if (formation != profile.info().end()) *_record.mutable_card() = formation->cards();
}

int RankMatchPlayer::getHead() const { return avatarPicture(_record.head()); }

}  // namespace client
