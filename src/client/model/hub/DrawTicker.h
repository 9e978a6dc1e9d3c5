#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "schema/Messages.h"

namespace client {

// Other players' lucky draws, which the draw hall scrolls through.
class DrawTicker {
public:
  struct Draw {
    std::string nickName;
    int cardConfigId = 0;
    std::string time;  // On the device's clock.
  };

  void update(const proto::AskForDrawTenCardInformationResult& result);

  // Names the list to the server.
  int64_t getKey() const { return _key; }
  const std::vector<Draw>& getDraws() const { return _draws; }

private:
  int64_t _key = 0;
  std::vector<Draw> _draws;
};

}  // namespace client
