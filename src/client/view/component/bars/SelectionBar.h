#pragma once

namespace engine {
class Node;
}

namespace client {

// The bar of what a list has chosen, which takes the bottom menu's place while anything is: it rises from
// below the screen when it comes, and goes with the last choice. Gives whether it shows, to be filled.
bool raiseSelectionBar(engine::Node& bar, bool anyChosen);

}  // namespace client
