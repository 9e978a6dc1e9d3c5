/*
 * Makes binders whose init step writes a text, a picture or rich text into one named node of a
 * message box; their clean step stays empty.
 */
#include "client/view/component/popup/MessageBoxHelp.h"

#include "client/framework/Localization.h"
#include "client/view/component/controls/SpriteHelp.h"
#include "engine/text/Label.h"

namespace client::MessageBoxHelp {
using namespace engine;
namespace {

template <class Member, class Function>
MessageBox::Binder initOf(Function fill) {
  // The cast is to a reference, so a node of another class throws std::bad_cast instead of being
  // skipped.
  return {
      .init = [fill = std::move(fill)](MessageBox&, Node& member) { fill(dynamic_cast<Member&>(member)); }};
}

}  // namespace

MessageBox::Binder bindStringTTF(TextValue text, std::optional<Color> color) {
  // Text and colour are captured by value, since the step runs later, when initData walks the
  // members.
  return initOf<TextNode>([text, color](TextNode& label) {
    label.setText(text.isAbsent() ? _tr("=数据不存在=") : text.toString());
    if (color) label.setColor(*color);
  });
}

MessageBox::Binder bindImageSprite(std::string picture) {
  return initOf<Sprite>([picture](Sprite& sprite) { changeSpriteImage(sprite, picture); });
}

MessageBox::Binder bindTTF2RichText(std::optional<RichMarkup::Style> style,
                                    std::vector<RichMarkup::Argument> arguments) {
  return initOf<Label>(
      [style, arguments](Label& label) { RichMarkup::TTF2RichText(label, {}, style, arguments); });
}

}  // namespace client::MessageBoxHelp
