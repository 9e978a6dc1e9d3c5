/*
 * Empties the caption and adds a white, black-edged label of the same font size under its parent,
 * so the caption must already have a parent.
 */
#include "client/view/soul/SoulCaption.h"

#include "engine/text/Label.h"

namespace client {
namespace {

constexpr float kOutline = 2;

}  // namespace

void outlineCaption(engine::Label& place, const std::string& text) {
  place.setText("");
  auto* outlined = place.parent()->add<engine::Label>(text, place.fontSize(), engine::colors::kWhite);
  outlined->setOutline(engine::colors::kBlack, kOutline);
  outlined->setAnchor({0.5f, 0.5f});
  outlined->setPosition(place.position().x, place.position().y);
}

}  // namespace client
