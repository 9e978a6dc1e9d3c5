#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// The frames of sprite sheets, by name without the '#'. A frame's sheet is loaded when the frame is asked
// for.
class FrameCache : public base::Service<FrameCache> {
public:
  // Costs nothing for a loaded sheet. Logs an error for a missing or malformed one.
  bool addSheet(std::string_view plist);
  void removeSheet(std::string_view plist);
  // Frees the pictures that no node shows.
  void removeUnused();

  // Logs an error and gives an empty frame when there is none.
  SpriteFrame frame(std::string_view name);
  bool hasFrame(std::string_view name) { return locate(name) != nullptr; }

  // The sheet of each frame, from the index that the build writes. Throws base::FileError.
  static std::map<std::string, std::string, std::less<>> readIndex();

private:
  struct Entry {
    std::string sheet;
    std::string image;
    Rect rect;
  };

  const Entry* locate(std::string_view name);
  void loadIndex();

  std::map<std::string, Entry, std::less<>> _frames;
  std::set<std::string> _sheets;
  std::optional<std::map<std::string, std::string, std::less<>>> _sheetOfFrame;
};

}  // namespace engine
