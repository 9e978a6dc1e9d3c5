#pragma once

#include <cstdint>
#include <set>
#include <vector>

namespace client {

// Which trees have a talent that can be raised and paid for now, and which talents are rising.
struct TalentReadiness {
  struct Rising {
    int talentId;
    int64_t timer;
    int64_t secondsLeft;
  };

  std::set<int> types;
  std::vector<Rising> Updating;  // Those that await the server's answer too.
};

TalentReadiness IsAnyOneCanUpdate();

}  // namespace client
