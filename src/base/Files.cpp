/*
 * Finds files by name in a list of folders, reads them from disk or out of zip archives, and
 * replaces them atomically. A path may run on into an archive: readFile then leaves the work to
 * readZipMember, which in turn asks readFile for an archive that is itself packed. Lookups by
 * fullPath are kept in _found, which addSearchPath and setAside clear because they change the
 * outcome. Hits in the writable folder are also noted in _overrides, from which overrideNamedIn
 * answers.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace base {
namespace fs = std::filesystem;
namespace {

constexpr zip_uint64_t kMaxZipMemberBytes = 256 << 20;

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip openZip(const fs::path& archive) {
  return {zip_open(archive.c_str(), ZIP_RDONLY, nullptr), &zip_discard};
}

// The bytes must outlive the archive.
Zip openZipInMemory(const std::string& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Zip zip(zip_open_from_source(source, ZIP_RDONLY, nullptr), &zip_discard);
  // The archive takes the source over only when it opens; otherwise the source is still ours to
  // free.
  if (!zip) zip_source_free(source);
  return zip;
}

// Where the application's package is one archive, as on Android, a path goes on inside it:
// "game.apk/version".
struct PackagedFile {
  fs::path archive;
  std::string member;

  static std::optional<PackagedFile> at(const fs::path& path) {
    // Climbs until an outer path is a file: "game.apk/res/a.txt" tries "game.apk/res", then
    // "game.apk", and gives the member "res/a.txt". At the root no relative path is left, and the
    // loop ends.
    for (fs::path outer = path.parent_path(); outer.has_relative_path(); outer = outer.parent_path()) {
      if (isFile(outer)) return PackagedFile{outer, path.lexically_relative(outer).lexically_normal()};
    }
    return std::nullopt;
  }
};

bool isPackaged(const fs::path& path) {
  const auto packaged = PackagedFile::at(path);
  const Zip zip = packaged ? openZip(packaged->archive) : Zip(nullptr, &zip_discard);
  return zip && zip_name_locate(zip.get(), packaged->member.c_str(), 0) >= 0;
}

bool writeAll(int descriptor, std::string_view content) {
  // A write may take only part of the content, so the rest is tried again, as is a write that a
  // signal interrupted.
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  // The content must be on the disk before the caller renames the draft, or a crash could leave
  // the new name on an incomplete file.
  return ::fsync(descriptor) == 0;
}

}  // namespace

FileError::FileError(const fs::path& file, std::string_view problem, Fault fault)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)), _fault(fault) {}

std::string readFile(const fs::path& file) {
  std::error_code failure;
  const auto size = fs::file_size(file, failure);
  // A path that goes on inside an archive has no size on disk, so it arrives here too; what is on
  // disk comes first.
  if (failure) {
    if (const auto packaged = PackagedFile::at(file))
      return readZipMember(packaged->archive, packaged->member);
    throw FileError(file, failure.message(), FileError::Fault::Unreadable);
  }
  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw FileError(file, "cannot be read", FileError::Fault::Unreadable);
  }
  return content;
}

std::string readZipMember(const fs::path& archive, const std::string& member) {
  const bool isOnDisk = isFile(archive);
  // Declared before the archive and so destroyed after it, since the archive reads from these
  // bytes. They stay empty when the archive is a file on disk.
  const std::string bytes = isOnDisk ? "" : readFile(archive);
  const Zip zip = isOnDisk ? openZip(archive) : openZipInMemory(bytes);
  if (!zip) throw FileError(archive, "is not a zip archive");
  zip_stat_t entry;
  if (zip_stat(zip.get(), member.c_str(), 0, &entry) != 0)
    throw FileError(archive, "holds no " + member, FileError::Fault::Incomplete);
  // The size is the archive's own claim, so it is bounded before that much memory is allocated.
  if (entry.size > kMaxZipMemberBytes) throw FileError(archive, member + " is too large");

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), entry.index, 0),
                                                                &zip_fclose);
  std::string content(entry.size, '\0');
  char beyondEnd;  // The checksum is verified by the read that finds the end.
  if (!file || zip_fread(file.get(), content.data(), entry.size) != std::ssize(content) ||
      zip_fread(file.get(), &beyondEnd, 1) != 0) {
    throw FileError(archive, member + " is damaged");
  }
  return content;
}

void writeFileAtomically(const fs::path& file, std::string_view content) {
  std::error_code failure;
  fs::create_directories(file.parent_path(), failure);
  // The draft lies in the target's folder because a rename replaces a file in one step only within
  // one file system. If the folder could not be made, creating the draft fails and reports it.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) throw FileError(file, std::strerror(errno));

  const bool saved = writeAll(descriptor, content) && ::rename(draft.c_str(), file.c_str()) == 0;
  // Kept at once, because close and unlink may overwrite errno.
  const int cause = errno;
  ::close(descriptor);
  if (saved) return;
  ::unlink(draft.c_str());
  throw FileError(file, std::strerror(cause));
}

fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Files::Files(fs::path package, fs::path writable)
    : _package(std::move(package)), _writable(std::move(writable)) {}

void Files::addSearchPath(const fs::path& folder) {
  // An absolute folder replaces the package in this join, which is how a search path can lie in
  // the writable folder.
  _searchPaths.push_back(_package / folder);
  _found.clear();
}

std::optional<fs::path> Files::fullPath(const std::string& name) const {
  // Only hits are remembered; a name that was not found is searched for again the next time.
  if (const auto known = _found.find(name); known != _found.end()) return known->second;

  auto folders = _searchPaths;
  if (!_writable.empty()) folders.push_back(_writable);
  folders.push_back(_package);
  // Asked once per search, so that a package that is a plain folder costs no attempt to open
  // archives.
  const bool packageIsArchive = isFile(_package);
  for (const auto& folder : folders) {
    const auto path = folder / name;
    if (isAside(path) || !(isFile(path) || (packageIsArchive && isPackaged(path)))) continue;
    if (isWritable(path)) _overrides[name] = path;
    return _found[name] = path;
  }
  return std::nullopt;
}

std::string Files::read(const std::string& name) const {
  const auto path = fullPath(name);
  if (!path) throw FileError(name, "no such file", FileError::Fault::Unreadable);
  return readFile(*path);
}

std::optional<fs::path> Files::packagedPath(const std::string& name) const {
  auto folders = _searchPaths;
  folders.push_back(_package);
  const bool packageIsArchive = isFile(_package);
  for (const auto& folder : folders) {
    const auto path = folder / name;
    // Search paths inside the writable folder are passed over, so only the package's copy can
    // match. Nothing is cached, as _found may hold the replacement under the same name.
    if (!isWritable(path) && (isFile(path) || (packageIsArchive && isPackaged(path)))) return path;
  }
  return std::nullopt;
}

std::string Files::readPackaged(const std::string& name) const {
  if (const auto path = packagedPath(name)) return readFile(*path);
  throw FileError(name, "is not in the package", FileError::Fault::Unreadable);
}

std::vector<Files::Replacement> Files::replacements() const {
  std::vector<Replacement> found;
  if (_writable.empty()) return found;
  std::vector<fs::path> roots;
  // A file can be met under two roots. With the search path "patch" in the writable folder,
  // "patch/a.txt" is "a.txt" from the first root and "patch/a.txt" from the second; the test below
  // keeps a name only if looking it up leads to this very file.
  for (const auto& folder : _searchPaths) {
    if (isWritable(folder)) roots.push_back(folder);
  }
  roots.push_back(_writable);
  for (const auto& root : roots) {
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, failure),
         end;
         !failure && entry != end; entry.increment(failure)) {
      if (!entry->is_regular_file(failure)) continue;
      const std::string name = entry->path().lexically_relative(root).generic_string();
      // Only the file that the game reads under its name, in place of a packaged one.
      if (fullPath(name) == entry->path() && packagedPath(name)) found.push_back({name, entry->path()});
    }
  }
  return found;
}

bool Files::isWritable(const fs::path& path) const {
  // Compares whole path components, so "/data/game2" does not count as inside "/data/game". An
  // empty writable folder would match every path, hence the first test.
  return !_writable.empty() && std::ranges::mismatch(_writable, path).in1 == _writable.end();
}

void Files::setAside(const fs::path& file) {
  // Must be spelled as fullPath gives it, since isAside compares paths and not the files behind
  // them. With the cache cleared, the next lookup passes over this file to the next folder.
  _setAside.push_back(file);
  _found.clear();
  std::erase_if(_overrides, [&](const auto& entry) { return entry.second == file; });
}

bool Files::isAside(const fs::path& path) const {
  return std::ranges::find(_setAside, path) != _setAside.end();
}

std::optional<fs::path> Files::overrideNamedIn(std::string_view error) const {
  for (const auto& [name, path] : _overrides) {
    if (error.find(path.string()) != error.npos || error.find(name + ":") != error.npos) return path;
  }
  return std::nullopt;
}

}  // namespace base
