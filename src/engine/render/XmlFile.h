#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

// A description file, found along the search paths. For the engine's source files only.
class XmlFile {
public:
  // Logs an error, and has no root, when the file is missing, malformed or of another kind.
  XmlFile(std::string_view file, const char* rootName);

  // Throws base::FileError where the constructor would log.
  static void require(std::string_view file, const char* rootName);

  explicit operator bool() const { return !_root.empty(); }
  const pugi::xml_node& root() const { return _root; }
  // The name of the picture that the root names, which lies beside the file.
  std::string image() const;

private:
  static pugi::xml_node parse(pugi::xml_document& document, const std::string& file, const char* rootName);

  std::string _file;
  pugi::xml_document _document;
  pugi::xml_node _root;
};

}  // namespace engine
