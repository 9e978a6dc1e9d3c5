#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The markup of RichLabel:
//   <font><fontname>Name</><fontsize>20</>text</>   a run in its own size
//   <color><value>16773120</>text</>                text in a decimal 0xRRGGBB colour
//   <n/>  a line break          <lt/>  a literal "<"
// "</>" closes the innermost open element. An empty colour span at the head of a run colours the
// whole run. Anything else is shown as it stands.
namespace engine {

// A stretch of text in one style; what is absent is the label's own.
struct MarkupRun {
  std::string text;
  std::optional<float> fontSize;
  std::optional<uint32_t> rgb;

  bool operator==(const MarkupRun&) const = default;
};

std::vector<MarkupRun> parseMarkup(std::string_view markup);

// Makes text safe to insert into markup: it will be shown exactly as given.
std::string escapeMarkup(std::string_view text);

// What the markup shows, without its styling.
std::string plainText(std::string_view markup);

}  // namespace engine
