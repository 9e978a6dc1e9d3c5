/*
 * Keeps the latest rankings by kind, replacing the whole set with each message and handing out
 * copies.
 */
#include "client/model/hub/Rankings.h"

#include "base/Log.h"
#include "protocol/home.pb.h"

namespace client {

void Rankings::setPlayersRank(const proto::RankInformationS2C& message) {
  using Message = proto::RankInformationS2C;
  static const std::map<Message::Kind, RankEnum> kKinds{{Message::RANK_LEVEL, RankEnum::Level},
                                                        {Message::RANK_VIP_LEVEL, RankEnum::Vip_Level},
                                                        {Message::RANK_MATCH, RankEnum::Match}};
  // A kind that the new message leaves out is therefore empty afterwards, not kept from the last
  // one.
  _rankings.clear();
  for (const auto& ranking : message.ranks()) {
    const auto kind = kKinds.find(ranking.en());
    if (kind == kKinds.end()) {
      base::log::warning("=== invalid rank data");
      continue;
    }
    // If a kind comes twice, the later list replaces the earlier. Places follow the order in the
    // message: the first player finds zero entries and gets rank 1, the next gets 2.
    auto& entries = _rankings[kind->second] = {};
    for (const auto& player : ranking.players())
      entries.push_back({static_cast<int>(entries.size()) + 1, player});
  }
}

std::vector<Rankings::Entry> Rankings::getPlayersRank(RankEnum ranking) const {
  const auto found = _rankings.find(ranking);
  return found == _rankings.end() ? std::vector<Entry>{} : found->second;
}

}  // namespace client
