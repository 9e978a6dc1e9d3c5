#pragma once

#include "protocol/home.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// The three rankings, and the public profile of any player.
class Rankings : public Feature {
public:
  explicit Rankings(Game& game);

  static proto::PlayerSummary summaryOf(const Player& player);

  void greet(Player& player) override { player.send(all()); }

private:
  proto::RankInformationS2C all();
  void list(Request& request, const proto::RankInformationQueryC2S&) { request.reply(all()); }
  void show(Request& request, const proto::QueryPlayerShowC2S& message);
};

}  // namespace standin
