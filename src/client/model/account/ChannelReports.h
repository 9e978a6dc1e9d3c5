#pragma once

// What some login channels want to be told of the player. The others hear nothing.
namespace client {

void reportNewRoleToChannel();
void reportLevelToChannel(int level);
// At each visit to the home screen.
void reportPlayerToChannel();

}  // namespace client
