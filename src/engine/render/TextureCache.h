#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"

namespace engine {

class Bitmap;
class Texture;

// The pixels of a picture file; an error in the log and an empty bitmap when it cannot be read.
Bitmap decodeFile(const std::filesystem::path& file);

// Picture files by name, each read once.
class TextureCache : public base::Service<TextureCache> {
public:
  // Logs an error and gives nothing when the file is missing or is no picture.
  std::shared_ptr<Texture> load(std::string_view file);
  // Frees the pixels that nothing shows, but for a few megabytes of the latest, which the next screen may
  // want again. Of the others a packed copy is kept, within a budget, the latest first.
  void removeUnused();
  // Frees the pixels of every picture, and their packed copies; those still shown are read again.
  void removeAll();
  // Once a frame is drawn. Frees the pixels that were made ahead for pictures that have not been drawn for a
  // while since, and every few seconds those that nothing shows, as `removeUnused` does but keeping fewer.
  void frameDrawn();
  // On a dense output the `@2x` twin of a picture is preferred; an `@zoom` twin, drawn for close-ups, is
  // taken on any output.
  void setOutputScale(float pixelsPerPoint);
  // The file of the twin of a loaded picture that the build drew for close-ups alone (`cells@zoomed.png`
  // beside `cells.png`); nothing when there is none. The cache does not read it: whoever does keeps it.
  std::optional<std::filesystem::path> zoomedTwinOf(const Texture& picture) const;

private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    uint64_t lastUse = 0;
  };

  Entry* open(std::string_view file);
  // Keeps `spareBytes` of the latest pixels that nothing shows.
  void releaseUnused(size_t spareBytes);

  std::map<std::string, Entry> _byPath;
  std::map<std::string, Entry*, std::less<>> _byName;
  uint64_t _uses = 0;
  uint64_t _frames = 0;
  // With the frame in which each started.
  std::vector<std::pair<std::weak_ptr<Texture>, uint64_t>> _prepared;
  // Shared with the textures, which may outlive the cache and read it on the workers.
  std::shared_ptr<std::atomic<bool>> _dense = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace engine
