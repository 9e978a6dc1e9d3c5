#pragma once

namespace standin {

class Player;

// What the learned level of a common talent gives; 0 while it is not learned.
int talentBonus(const Player& player, int root);

}  // namespace standin
