#pragma once

#include <string_view>

namespace engine {
class Label;
}

namespace client {

// Empties a layout's caption and writes the text outlined in its place, ending just left of it: the look of
// the stores' refresh bars.
void outlineCaption(engine::Label& caption, std::string_view key);

}  // namespace client
