#include "engine/render/XmlFile.h"

#include "base/Files.h"
#include "base/Log.h"

namespace engine {

XmlFile::XmlFile(std::string_view file, const char* rootName) : _file(file) {
  try {
    const std::string text = base::Files::Instance().read(_file);
    const auto result = _document.load_buffer(text.data(), text.size());
    if (!result) throw base::FileError(_file, result.description());
    _root = _document.child(rootName);
    if (!_root)
      throw base::FileError(_file, fmt::format("holds no <{}>", rootName),
                            base::FileError::Fault::Incomplete);
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
}

std::string XmlFile::image() const {
  return std::filesystem::path(_file).replace_filename(_root.attribute("image").value());
}

}  // namespace engine
