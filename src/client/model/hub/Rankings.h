#pragma once

#include <map>
#include <vector>

#include "base/Service.h"
#include "client/common/Consts.h"
#include "protocol/player_state.pb.h"
#include "schema/Messages.h"

namespace client {

// The rankings that the server last sent.
class Rankings : public base::Service<Rankings> {
public:
  struct Entry {
    int rank = 0;  // From 1.
    proto::PlayerSummary player;
  };

  void setPlayersRank(const proto::RankInformationS2C& message);
  // Empty when none was received.
  std::vector<Entry> getPlayersRank(RankEnum ranking) const;

private:
  std::map<RankEnum, std::vector<Entry>> _rankings;
};

}  // namespace client
