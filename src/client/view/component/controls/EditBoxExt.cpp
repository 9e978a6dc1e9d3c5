/*
 * Turns a picture into a text field and, when given a wrap size, rewrites its text with newlines
 * each time editing ends. Widths are estimated from the font size, not measured for each
 * character.
 */
#include "client/view/component/controls/EditBoxExt.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "client/helper/UIHelper.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"

namespace client::EditBoxExt {
using namespace engine;

std::shared_ptr<EditBox> converImgToEditBox(Node* picture, float fontSize, Color color,
                                            std::optional<Size> wrapSize) {
  auto box = UIHelper::convertBgToEditBox(picture, {.fontSize = fontSize, .color = color});
  if (box && wrapSize) {
    box->setMultiline(true);
    // The font size and area are captured by value, because the handler runs long after this call
    // has returned.
    box->returned.connect(box.get(), [fontSize, area = *wrapSize](EditBox& edited) {
      edited.setText(wrap(edited.text(), fontSize, area));
    });
  }
  return box;
}

std::string wrap(std::string_view text, float fontSize, Size area) {
  const float lineGap = Label::measure("A\nB", fontSize).height - 2 * fontSize;
  // Old breaks go first, so wrapping a text again does not pile up newlines; those typed by the
  // user go too.
  const std::string unbroken = getOrgText(text);
  std::string wrapped;
  Vec2 pen{0, area.height};
  for (const std::string_view character : base::utf8::characters(unbroken)) {
    // A character of several bytes counts as a full font size, a single byte as half: at size 20,
    // a width of 100 holds five or ten.
    const float width = character.size() > 1 ? fontSize : fontSize / 2;
    if (pen.x + width > area.width) {
      pen = {0, pen.y - fontSize - lineGap};
      wrapped += '\n';
      // With height 60, size 20 and gap 4 the pen goes 60, 36, 12, so the text is cut after two
      // lines.
      if (pen.y < fontSize) {
        base::log::info("=== out of region..");
        break;
      }
    }
    wrapped += character;
    pen.x += width;
  }
  return wrapped;
}

std::string getOrgText(std::string_view text) {
  std::string unbroken(text);
  std::erase(unbroken, '\n');
  return unbroken;
}

}  // namespace client::EditBoxExt
