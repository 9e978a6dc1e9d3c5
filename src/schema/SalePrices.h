#pragma once

// What the game pays for what the player sells back, as the client shows it and the stand-in pays it.
namespace schema {

// The coins for one card of that unit. Throws when a row is missing.
int cardSalePrice(int unitId);

}  // namespace schema
