/*
 * Loads layouts for the rest of the engine and keeps the parsed files and the shared styles
 * between loads. A load builds new nodes each time from the kept elements.
 */
#include "engine/layout/Layouts.h"

#include "base/Files.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/StyleSheet.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

const std::string kFolder = "ccbi/";
const std::string kStylesFile = "Styles.ccbi";

}  // namespace

Layouts::Layouts() = default;
Layouts::~Layouts() = default;

std::shared_ptr<Layout> Layouts::load(const std::string& file, const LayoutBinding& binding) {
  return load(file, binding, screenSize());
}

std::shared_ptr<Layout> Layouts::load(const std::string& file, const LayoutBinding& binding, Size parent) {
  auto layout = LayoutBuilder(binding, sharedStyles()).load(file, parent);
  if (binding.requiresEveryOutlet()) {
    // This waits for the whole build, because an included file may fill an outlet too. fail
    // throws, so the first missing name is the one reported, at the root's line.
    for (const auto& name : binding.undelivered()) parsed(file).fail("the layout has no outlet " + name);
  }
  return layout;
}

std::shared_ptr<Layout> Layouts::load(const std::string& file) {
  base::Owner nobody;
  return load(file, LayoutBinding(nobody));
}

NodePtr Layouts::build(const Element& element) {
  base::Owner nobody;
  const LayoutBinding binding(nobody);
  return LayoutBuilder(binding, sharedStyles()).buildAlone(element);
}

// Kept by the file that was read, so that a file of the data folder that the player has set aside is not
// built again from what it held.
const Element& Layouts::parsed(const std::string& file) {
  const base::Files& files = base::Files::Instance();
  // A file found under the name as given wins over one in the layout folder.
  const std::string name = files.exists(file) ? file : kFolder + file;
  const std::string path = files.fullPath(name).value_or(name).string();
  if (const auto found = _parsed.find(path); found != _parsed.end()) return found->second;
  // Parsing comes before the insertion, so a file that fails leaves no entry and is read anew next
  // time.
  return _parsed.emplace(path, parseElements(file, files.read(name))).first->second;
}

const StyleSheet& Layouts::sharedStyles() {
  if (!_sharedStyles) _sharedStyles = std::make_unique<StyleSheet>(parsed(kStylesFile), nullptr);
  return *_sharedStyles;
}

}  // namespace engine
