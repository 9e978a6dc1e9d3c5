#pragma once

#include <string>
#include <string_view>

namespace base {

// The form in which names that look alike are the same: compatibility forms folded (full-width letters
// become plain ones), case folded, invisible format characters such as zero-width spaces and joiners
// removed, and blanks trimmed at both ends and run together within. Only for comparing; a name is kept and
// shown as it was typed.
std::string nameKey(std::string_view name);

// Whether a text is valid UTF-8 with no control or format character in it: no NUL, no line break, no bidi
// override, no zero-width space or joiner. Such characters would make a name show as another, or not at all.
bool isPlainText(std::string_view text);

}  // namespace base
