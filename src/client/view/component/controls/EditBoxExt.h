#pragma once

#include "engine/scene/Node.h"

namespace engine {
class EditBox;
}

// A text field of several lines, which breaks its text with newlines when the editing ends.
namespace client::EditBoxExt {

// The box takes the picture's place, with its lower left corner at the picture's position. Null without one.
// The wrap size should leave room for the box's own margins.
std::shared_ptr<engine::EditBox> converImgToEditBox(engine::Node* picture, float fontSize,
                                                    engine::Color color = engine::colors::kWhite,
                                                    std::optional<engine::Size> wrapSize = {});

// Breaks the text anew, and drops what does not fit the area.
std::string wrap(std::string_view text, float fontSize, engine::Size area);
// The text without newlines.
std::string getOrgText(std::string_view text);

}  // namespace client::EditBoxExt
