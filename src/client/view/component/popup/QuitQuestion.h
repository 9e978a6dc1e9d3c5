#pragma once

namespace client {

// Asks, above everything else, whether to leave the game. It replaces a question that is open.
void showQuitQuestion();

}  // namespace client
