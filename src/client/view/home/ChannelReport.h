#pragma once

namespace client {

// Tells the login channel's SDK who is playing, where the channel wants to know.
void reportPlayerToChannel();

}  // namespace client
