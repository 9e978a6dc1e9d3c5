#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace client {

// Shows the nickname screen, which follows the story's epilogue.
class CreatePlayerNameController : public BaseController {
public:
  void enter(const route::Nickname&);
};

}  // namespace client
