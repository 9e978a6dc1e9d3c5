/*
 * Builds rich text markup from a format, a style and arguments, and can put a rich label in a
 * plain label's place. Each argument becomes markup through a markupOf overload chosen by its
 * type, and is then set into the translated format.
 */
#include "client/view/component/controls/RichMarkup.h"

#include <fmt/core.h>

#include "client/framework/Localization.h"
#include "engine/text/Markup.h"
#include "engine/text/RichLabel.h"

namespace client::RichMarkup {
using namespace engine;
namespace {

constexpr char kClose[] = "</>";

// Leaves the font element open; whoever calls this has to append kClose after the text.
std::string openFont(const std::string& name, std::optional<float> size) {
  return fmt::format("<font><fontname>{}</>{}", name, size ? fmt::format("<fontsize>{}</>", *size) : "");
}

std::string coloured(uint32_t rgb, const std::string& text) {
  return fmt::format("<color><value>{}</>{}</>", rgb, text);
}

// Ready markup goes in unchanged and unescaped, unlike the value of a Run.
std::string markupOf(const std::string& markup, const Style&) { return markup; }

std::string markupOf(const Run& run, const Style& style) {
  // Escaped before formatting, so that the format may contain markup while the value shows as
  // plain text.
  const std::string value = escapeMarkup(run.value);
  const std::string text = run.format ? formatText(*run.format, value) : value;
  const auto color = run.color ? run.color : style.color;
  // What the run sets itself wins over the style, field by field.
  return openFont(run.fontname.value_or(style.fontname), run.fontsize ? run.fontsize : style.fontsize) +
         (color ? coloured(*color, text) : text) + kClose;
}

// The function receives the style in use, and the piece it returns goes through the overloads
// above.
std::string markupOf(const std::function<Piece(const Style&)>& makePiece, const Style& style) {
  return std::visit([&](const auto& piece) { return markupOf(piece, style); }, makePiece(style));
}

}  // namespace

std::string getRichTextCfgString(const std::string& format, const Style& style,
                                 const std::vector<Argument>& arguments) {
  const std::string opening =
      openFont(style.fontname, style.fontsize) + (style.color ? coloured(*style.color, {}) : "");
  std::vector<TextValue> values;
  for (const Argument& argument : arguments) {
    const std::string markup =
        std::visit([&](const auto& piece) { return markupOf(piece, style); }, argument);
    // Closes the font around the argument and opens it again behind it, so the argument's font is
    // not nested in the outer one.
    values.emplace_back(kClose + markup + opening);
  }
  // The last font is still open in the result; TTF2RichText adds the closing mark itself.
  return opening + text_format::positional(_tran(format), values);
}

RichLabel& TTF2RichText(Label& label, const std::optional<std::string>& text,
                        const std::optional<Style>& style, const std::vector<Argument>& arguments) {
  Style look = style.value_or(Style());
  // Gives the size a value in every case, which the dereference below relies on.
  look.fontsize = look.fontsize.value_or(label.fontSize());
  std::string markup = text.value_or(label.text());
  // With neither style nor arguments the text is used as it is, without translation or a font
  // around it.
  if (style || !arguments.empty()) markup = getRichTextCfgString(markup, look, arguments) + kClose;

  RichLabel& rich = *label.parent()->add<RichLabel>(markup, *look.fontsize, look.size.value_or(label.size()));
  rich.setPosition(look.position.value_or(label.position()));
  rich.setColor(label.color());
  rich.setName(label.name());
  // Comes last, because the parent, position, colour and name are read from the label above. The
  // caller should go on with the returned label instead.
  label.removeFromParent();
  return rich;
}

}  // namespace client::RichMarkup
