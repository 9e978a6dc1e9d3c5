/*
 * Empties the caption and adds an outlined label to the same parent, with the caption's font size
 * and height, so call it once for a caption.
 */
#include "client/view/store/OutlinedCaption.h"

#include "client/framework/Localization.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kGap = 5;
constexpr Color kCaptionColor{255, 235, 0};

}  // namespace

void outlineCaption(Label& caption, std::string_view key) {
  caption.setText("");
  auto* outlined = caption.parent()->add<Label>(_tr(std::string(key)), caption.fontSize(), kCaptionColor);
  outlined->setOutline(colors::kBlack, 2);
  // Anchored by its right edge, so longer text grows to the left.
  outlined->setAnchor({1, 0.5f});
  outlined->setPosition(caption.position().x - kGap, caption.position().y);
}

}  // namespace client
