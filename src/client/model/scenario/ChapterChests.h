#pragma once

#include <vector>

#include "schema/AllConfig.h"

namespace client {

enum class ChestState { Locked, Claimable, Claimed };

// The chests that a chapter's stars earn, by ascending id.
std::vector<const cfg::chapter_awardConfig*> chestsOfChapter(int chapterId);
ChestState chestState(const cfg::chapter_awardConfig& chest, int stars);

}  // namespace client
