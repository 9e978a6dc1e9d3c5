/*
 * Loads a description file in one parsing step, which throws on every failure it finds; the
 * constructor turns a file error into a log line and an empty root.
 */
#include "engine/render/XmlFile.h"

#include "base/Files.h"
#include "base/Log.h"

namespace engine {

XmlFile::XmlFile(std::string_view file, const char* rootName) : _file(file) {
  try {
    _root = parse(_document, _file, rootName);
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
}

void XmlFile::require(std::string_view file, const char* rootName) {
  pugi::xml_document document;
  parse(document, std::string(file), rootName);
}

// The returned node is only a handle into `document`, which must outlive it. The buffer is copied
// on loading, so `text` may go.
pugi::xml_node XmlFile::parse(pugi::xml_document& document, const std::string& file, const char* rootName) {
  const std::string text = base::Files::Instance().read(file);
  const auto result = document.load_buffer(text.data(), text.size());
  if (!result) throw base::FileError(file, result.description());
  const auto root = document.child(rootName);
  if (!root)
    throw base::FileError(file, fmt::format("holds no <{}>", rootName), base::FileError::Fault::Incomplete);
  return root;
}

// "ui/a.xml" with image "b.png" gives "ui/b.png".
std::string XmlFile::image() const {
  return std::filesystem::path(_file).replace_filename(_root.attribute("image").value());
}

}  // namespace engine
