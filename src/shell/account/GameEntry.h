#pragma once

#include "base/Service.h"

namespace shell {

// The way into the login window of a channel that brings its own. Other builds have no instance.
class GameEntry : public base::Service<GameEntry> {
public:
  virtual ~GameEntry() = default;

  virtual void gotoLoginWin() = 0;
};

}  // namespace shell
