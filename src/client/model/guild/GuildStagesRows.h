#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/model/scenario/ScenarioChapter.h"

// What a row of the guild chapters shows, and what its buttons may do.
namespace client::GuildStagesRows {

enum class Button { Hidden, Disabled, Enabled };

struct Look {
  bool isOpen = false;  // Progress and countdown in place of the cost.
  Button open = Button::Hidden;
  Button enter = Button::Hidden;

  bool operator==(const Look&) const = default;
};

// The guild chapters, by id.
std::vector<ChapterPtr> chapters();
// Its close time is still to come. Without an instance no chapter is.
bool isChapterOpen(int chapterId);
// Whether the chapter of the instance is open.
bool isAnyChapterOpen();
// Read from the player's own member record, drawn as for nobody's while the player has no guild.
Look lookOf(int chapterId);

// Seconds until the open chapter closes; negative once it has.
int64_t secondsLeft();
// "unOpen" below zero, days beyond one, else hours, minutes and seconds.
std::string countdownText(int64_t seconds);

// Checks the guild's money and level for the chapter, saying why not. Without a guild nothing may be opened.
bool mayOpen(int chapterId);

}  // namespace client::GuildStagesRows
