#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class RichLabel;
}  // namespace engine

// Builds a RichLabel's markup from a format whose values each have a look of their own.
namespace client::RichMarkup {

struct Style {
  std::string fontname = "Helvetica";
  std::optional<float> fontsize;
  std::optional<uint32_t> color;
  // For `TTF2RichText`. A height of 0 lets the label grow.
  std::optional<engine::Size> size;
  std::optional<engine::Vec2> position;
};

// A value, shown exactly as given. What is absent is the style's.
struct Run {
  std::string value;
  std::optional<uint32_t> color;
  std::optional<std::string> fontname;
  std::optional<float> fontsize;
  // A format or a text key that the value is put into first.
  std::optional<std::string> format;
};

// A string is markup already; a function is given the style.
using Piece = std::variant<Run, std::string>;
using Argument = std::variant<Run, std::string, std::function<Piece(const Style&)>>;

// The format may be a text key. The style's run is left open.
std::string getRichTextCfgString(const std::string& format, const Style& style,
                                 const std::vector<Argument>& arguments = {});

// Puts a rich label in the label's place. The text defaults to the label's, and without a style or arguments
// it is taken as it stands.
engine::RichLabel& TTF2RichText(engine::Label& label, const std::optional<std::string>& text = {},
                                const std::optional<Style>& style = {},
                                const std::vector<Argument>& arguments = {});

}  // namespace client::RichMarkup
