/*
 * Swaps an edit box with a label: the box is visible while editing, and the label shows the text
 * once it ends. As the hidden box cannot be tapped, a touch watcher on the parent reopens it.
 * Without a wrap size, or when the box has no parent, the plain box is returned.
 */
#include "client/view/component/controls/EditBoxExt2.h"

#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"

namespace client::EditBoxExt2 {
using namespace engine;
namespace {

constexpr float kPadding = 10;
constexpr int kWatchPriority = -300;

// Short sides get no padding, so that a line still fits: at font size 24, a length of 44 gives 0
// and 45 gives 10.
float paddingFor(float length, float fontSize) { return length > fontSize + 2 * kPadding ? kPadding : 0; }

bool isStrictlyInside(const Rect& area, Vec2 point) {
  return point.x > area.x && point.x < area.maxX() && point.y > area.y && point.y < area.maxY();
}

Label& addStandIn(Node& parent, const Rect& area, Size wrapSize, float fontSize, Color color) {
  const Vec2 padding{paddingFor(wrapSize.width, fontSize), paddingFor(wrapSize.height, fontSize)};
  Label& label = *parent.add<Label>("", fontSize, color);
  label.setBox({wrapSize.width - 2 * padding.x, wrapSize.height - 2 * padding.y});
  label.setAlignment(Align::Left, VAlign::Top);
  label.setAnchor(anchor::kTopLeft);
  label.setPosition(area.x + padding.x, area.maxY() - padding.y);
  return label;
}

}  // namespace

std::shared_ptr<EditBox> converImgToEditBox(Node* picture, float fontSize, Color color,
                                            std::optional<Size> wrapSize) {
  if (!picture) return nullptr;
  // Read before the conversion, in which the box takes the picture's place.
  const Rect area(picture->position() - picture->size().at(picture->anchor()), picture->size());
  // The wrap size is not passed on, so that no newlines are put into the text; the label's box
  // does the breaking.
  auto box = EditBoxExt::converImgToEditBox(picture, fontSize, color);
  Node* parent = box->parent();
  if (!wrapSize || !parent) return box;

  Label& label = addStandIn(*parent, area, *wrapSize, fontSize, color);
  box->began.connect(&label, [&label] { label.setVisible(false); });
  box->returned.connect(&label, [&label](EditBox& edited) {
    edited.setVisible(false);
    label.setText(edited.text());
    label.setVisible(true);
  });
  // The watcher sits on a node of its own and may outlast the box, hence the weak reference. The
  // area is in the parent's coordinates, as is the converted touch point.
  const auto reopen = [parent, area, field = base::Weak<EditBox>(box.get())](const Touch& touch) {
    // A visible box handles its own touches, so only a hidden one is reopened.
    if (!field || field->isVisible() || !isStrictlyInside(area, parent->toLocal(touch.location))) return;
    field->setVisible(true);
    field->beginEditing();
  };
  watchTouches(*parent->add(), kWatchPriority, reopen);
  return box;
}

}  // namespace client::EditBoxExt2
