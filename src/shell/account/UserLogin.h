#pragma once

#include "base/Service.h"

namespace shell {

// The client of the maker's account centre.
class UserLogin : public base::Service<UserLogin> {
public:
  virtual ~UserLogin() = default;

  // Asks for a temporary account.
  virtual void fastCreateUser() = 0;
};

}  // namespace shell
