#pragma once

// What the login channels "u9" and "kuaifa" want to be told of the player. Other channels hear nothing.
namespace client {

void reportNewRoleToChannel();
void reportLevelToChannel(int level);

}  // namespace client
