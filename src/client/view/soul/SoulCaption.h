#pragma once

#include <string>

namespace engine {
class Label;
}

namespace client {

// Empties a caption of a layout and writes the text in its place in white with a black outline, as the
// card-soul pages show their captions.
void outlineCaption(engine::Label& place, const std::string& text);

}  // namespace client
