#pragma once

#include <string>

namespace engine {
class Node;
}

namespace client {

// Puts a skill's description into its panel, instead of what was there: centred when it fits, otherwise in
// a list of the panel's size that scrolls from the top of the text and takes touches at that priority.
void showSkillDescription(engine::Node& panel, std::string markup, int touchPriority);

}  // namespace client
