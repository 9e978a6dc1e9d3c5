#pragma once

#include "standin/battle/Simulator.h"

// The battle at Hulao Gate, which a new player watches before choosing a name.
namespace standin {

Encounter showpieceEncounter(uint64_t seed);
// Of many ways in which the encounter may run, the one that tells the story best.
Fight showpiece();

}  // namespace standin
