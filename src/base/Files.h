#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Service.h"

namespace base {

// A file is missing or malformed. The text names the file.
class FileError : public std::runtime_error {
public:
  // What is wrong, in the terms that a player is told.
  enum class Fault {
    // It cannot be found or read.
    Unreadable,
    // Its bytes are not what such a file holds.
    Damaged,
    // It is well formed, but lacks what the game needs of it.
    Incomplete,
  };

  FileError(const std::filesystem::path& file, std::string_view problem, Fault fault = Fault::Damaged);

  Fault fault() const { return _fault; }

private:
  Fault _fault;
};

// These three throw FileError.
std::string readFile(const std::filesystem::path& file);
std::string readZipMember(const std::filesystem::path& archive, const std::string& member);
// A crash leaves either the old content or the new. Only the user can read the file.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content);

// The folder of the running program.
std::filesystem::path programFolder();

// Finds the game's files by name: along the search paths, then in the writable folder, then in the package.
class Files : public Service<Files> {
public:
  explicit Files(std::filesystem::path package, std::filesystem::path writable = {});

  const std::filesystem::path& writableFolder() const { return _writable; }

  // Earlier paths win. A relative path lies in the package.
  void addSearchPath(const std::filesystem::path& folder);

  std::optional<std::filesystem::path> fullPath(const std::string& name) const;
  bool exists(const std::string& name) const { return fullPath(name).has_value(); }
  // Throws FileError.
  std::string read(const std::string& name) const;
  // The package's own copy, whatever the writable folder holds in its stead. Throws FileError.
  std::string readPackaged(const std::string& name) const;

  // The files of the writable folder that the game reads in place of packaged ones, by the names it reads
  // them under.
  struct Replacement {
    std::string name;
    std::filesystem::path path;
  };
  std::vector<Replacement> replacements() const;

  // A file of the writable folder that stands in for a packaged one is left out for the rest of the run, so
  // that the packaged one serves again.
  void setAside(const std::filesystem::path& file);
  // The file of the writable folder, among those found so far, that an error's text names by its path or
  // as "name:line".
  std::optional<std::filesystem::path> overrideNamedIn(std::string_view error) const;

private:
  std::optional<std::filesystem::path> packagedPath(const std::string& name) const;
  bool isAside(const std::filesystem::path& path) const;
  bool isWritable(const std::filesystem::path& path) const;

  std::filesystem::path _package;
  std::filesystem::path _writable;
  std::vector<std::filesystem::path> _searchPaths;
  mutable std::unordered_map<std::string, std::filesystem::path> _found;
  mutable std::unordered_map<std::string, std::filesystem::path> _overrides;
  std::vector<std::filesystem::path> _setAside;
};

}  // namespace base
