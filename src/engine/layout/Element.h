#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Attributes = std::map<std::string, std::string, std::less<>>;

// One element of a parsed layout file.
struct Element {
  std::string tag;
  Attributes attributes;
  std::vector<Element> children;
  std::string place;  // "File.ccbi:12"

  // Both throw base::FileError, which names the place.
  [[noreturn]] void fail(std::string_view problem) const;
  const std::string& required(std::string_view attribute) const;
};

Element parseElements(const std::string& fileName, std::string_view xml);

// The pattern with every "{i}" replaced by the number.
std::string numbered(std::string pattern, size_t number);

}  // namespace engine
