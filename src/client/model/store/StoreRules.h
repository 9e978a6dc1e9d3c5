#pragma once

#include <cstdint>
#include <string>

#include "client/common/Consts.h"
#include "client/model/shop/ShopCurViewType.h"

namespace client {

// How the refreshable stores count and show their stock, apart from any screen.
namespace store_rules {

inline constexpr int kCellsPerRow = 3;
// The most batches of a tower-point cell that one purchase may take.
inline constexpr int kMostBatches = 50;

// The row of a cell, from its place in the catalogue counted from 1.
inline int rowOfCell(int cellIndex) { return (cellIndex - 1) / kCellsPerRow; }
inline int rowCount(int cells) { return (cells + kCellsPerRow - 1) / kCellsPerRow; }

// Whole hours above an hour, minutes and seconds below it, "00:00" once the time is up.
std::string timeText(int64_t seconds);
// The free refreshes left today, of those of a day: "1/2".
std::string freeRefreshText(ShopCurViewType store);
// How many batches the points pay for, at most 50. A price of 0 says nothing of that, and allows the most.
int mostBatches(int64_t points, int64_t price);
// The reward type of the goods that a config id names: item, equipment or card.
int goodsKind(int configId);
// The general that a chip makes, by the chip's own table; 0 when that table names none.
int cardOfChip(int chipId);
// The frame that stands for a store currency beside a price.
const char* currencyFrame(CurrencyType currency);
// The currency that a store of the popup is paid in.
CurrencyType currencyOfStore(ShopCurViewType store);

}  // namespace store_rules
}  // namespace client
