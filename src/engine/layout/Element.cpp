/*
 * Turns XML text into a tree of Elements that own their strings and each carry a file and line, so
 * that later faults can name their place. The reader notes the newlines first and then copies
 * pugixml's tree, whose document is gone once parseElements returns.
 */
#include "engine/layout/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Files.h"

namespace engine {
namespace {

// Our layouts nest a few elements deep. A bound keeps a damaged or hostile file from exhausting the stack,
// here and in every reader that walks the tree after us.
constexpr int kDeepestNesting = 100;

// Turns the XML library's tree into elements that remember their lines.
class ElementReader {
public:
  ElementReader(const std::string& fileName, std::string_view xml) : _fileName(fileName) {
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) _lineEnds.push_back(at);
  }

  std::string placeOf(ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1;
    return _fileName + ":" + std::to_string(line);
  }

  Element read(pugi::xml_node node, int depth = 1) const {
    Element element{.tag = node.name(), .place = placeOf(node.offset_debug())};
    // pugixml leaves out comments and blank text by default, so what fails here is text between
    // tags.
    if (node.type() != pugi::node_element) element.fail("text belongs in a text attribute");
    if (depth > kDeepestNesting) {
      element.fail("elements nest more than " + std::to_string(kDeepestNesting) + " deep");
    }
    for (const auto attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
    for (const auto child : node.children()) element.children.push_back(read(child, depth + 1));
    return element;
  }

private:
  const std::string& _fileName;
  std::vector<ptrdiff_t> _lineEnds;
};

}  // namespace

void Element::fail(std::string_view problem) const { throw base::FileError(place, problem); }

const std::string& Element::required(std::string_view attribute) const {
  // An attribute that is present but empty counts as given.
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) fail("<" + tag + "> needs " + std::string(attribute));
  return found->second;
}

Element parseElements(const std::string& fileName, std::string_view xml) {
  const ElementReader reader(fileName, xml);
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw base::FileError(reader.placeOf(result.offset), result.description());
  return reader.read(document.document_element());
}

std::string numbered(std::string pattern, size_t number) {
  constexpr std::string_view kMark = "{i}";
  // Each round replaces one mark with digits, which cannot form a new one, so the loop ends:
  // "a{i}b{i}" with 3 gives "a3b3".
  for (size_t at; (at = pattern.find(kMark)) != pattern.npos;) {
    pattern.replace(at, kMark.size(), std::to_string(number));
  }
  return pattern;
}

}  // namespace engine
