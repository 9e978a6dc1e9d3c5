#pragma once

#include <string>
#include <string_view>

namespace base {

// The form in which names that look alike are the same, in the game's font as in any other: blanks trimmed
// at both ends and run together within, invisible format characters removed, compatibility forms folded
// (full-width letters become plain ones), small capitals made capitals, an ideograph's variant forms made its
// usual one and traditional characters simplified ones, case folded, and every character that passes for
// another replaced by the one it passes for. "马超" and "⻢超", "GM" and "GΜ" or "ɢᴍ", "Tom" and "Тom" or
// "TOM" have one key. Only for comparing; a name is kept and shown as it was typed. A store that keeps keys
// makes them again when `nameKeyVersion()` changes.
std::string nameKey(std::string_view name);
// Whether anything of a name shows once its invisible format characters and blanks are left out: its key is
// empty exactly when nothing does. It reads only the characters' kinds, where a key reads the look-alikes,
// the variants and the simplified characters, which take some megabytes to load and stay loaded.
bool showsAnything(std::string_view name);
// What the keys depend on: this judgement's revision and the Unicode data it reads (the look-alikes and the
// variants change from one version of the library to the next), as text.
std::string nameKeyVersion();

// Whether a text is valid UTF-8 that shows every character it has: no control or format character (no NUL,
// no line break, no bidi mark, no zero-width space or joiner), no private-use or unassigned character, no
// blank that the text rules do not know for one (the braille blank), and no combining mark that sits on no
// letter or on an ideograph. Such characters would make a name show as another, or not at all.
bool isPlainText(std::string_view text);

}  // namespace base
