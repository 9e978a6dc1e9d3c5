#pragma once

#include <string>
#include <string_view>

namespace base {

// The form in which names that look alike are the same: compatibility forms folded (full-width letters
// become plain ones) and invisible format characters, such as zero-width spaces and joiners, removed.
// Only for comparing; a name is kept and shown as it was typed.
std::string nameKey(std::string_view name);

}  // namespace base
