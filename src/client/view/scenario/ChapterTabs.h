#pragma once

namespace client {

class TabMenu;

// The campaign's tab menu, in which tab n stands for chapter n.
namespace ChapterTabs {

// A tab for each chapter reached, as far as there are pictures.
void fill(TabMenu& menu);
// A red dot for a chest that waits, and a badge on a chapter that is not begun.
void refreshBadges(TabMenu& menu);
void offerToGuide(TabMenu& menu);

}  // namespace ChapterTabs
}  // namespace client
