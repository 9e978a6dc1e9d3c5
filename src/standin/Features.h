#pragma once

#include <memory>
#include <vector>

namespace standin {

class Feature;
class Game;

// Every feature, in the order in which their hooks run.
std::vector<std::unique_ptr<Feature>> makeFeatures(Game& game);

}  // namespace standin
