#pragma once

#include <string>
#include <string_view>

namespace base::utf8 {

enum class LineBreaks { Dropped, Kept };

// What another player is shown of a chat line or a letter: the text as typed, less every character that
// would reorder, hide or break up what follows it. Gone are the controls (NUL, tabs, carriage returns and
// the C1 range; the line break too unless kept), bidi marks, embeddings, overrides and isolates, zero-width
// blanks and joiners and every other character that is drawn as nothing, the line and paragraph separators,
// and private-use characters, which mean nothing shared. A byte that is no part of a valid sequence becomes
// the replacement character. Blanks, marks and every visible character stay. The selectors and joiners of
// emoji go too: the game's font has no glyph for them and would draw each as a blank a character wide.
std::string shown(std::string_view text, LineBreaks breaks);

}  // namespace base::utf8
