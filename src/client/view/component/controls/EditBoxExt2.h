#pragma once

#include "client/view/component/controls/EditBoxExt.h"

// The text field of several lines for iPhone and iPad, whose own field shows one line: once the editing ends
// a label stands in for it, and the text is left as it was typed.
namespace client::EditBoxExt2 {

std::shared_ptr<engine::EditBox> converImgToEditBox(engine::Node* picture, float fontSize,
                                                    engine::Color color = engine::colors::kWhite,
                                                    std::optional<engine::Size> wrapSize = {});
using EditBoxExt::getOrgText;

}  // namespace client::EditBoxExt2
