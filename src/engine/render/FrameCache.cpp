/*
 * Finds sprite frames by name and reads a sheet the first time one of its frames is asked for.
 * Lookups go through `locate`, which tries the frames already held, then the index of frame names,
 * then `addSheet`. An entry holds only the sheet, the image and the rectangle; `frame` asks
 * TextureCache for the picture on each call, so dropping pictures there leaves the entries here
 * intact.
 */
#include "engine/render/FrameCache.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/XmlFile.h"

namespace engine {
namespace {

constexpr char kPictureFolder[] = "img/";
constexpr char kIndexFile[] = "img/frames.json";

// One key for every name that leads to the same file.
std::string keyOf(std::string_view plist) {
  const std::string name(plist);
  // A name that leads to no file stands as its own key.
  return base::Files::Instance().fullPath(name).value_or(name).lexically_normal();
}

}  // namespace

bool FrameCache::addSheet(std::string_view plist) {
  const std::string sheet = keyOf(plist);
  if (_sheets.contains(sheet)) return true;
  const XmlFile file(plist, "sheet");
  // A sheet that fails is not put in `_sheets`, so the next call tries it again.
  if (!file) return false;

  const std::string image = file.image();
  for (const auto frame : file.root().children("frame")) {
    const auto number = [&](const char* name) { return frame.attribute(name).as_float(); };
    // A name found in two sheets goes to the one read last.
    _frames[frame.attribute("name").value()] = {
        sheet, image, {number("x"), number("y"), number("w"), number("h")}};
  }
  _sheets.insert(sheet);
  return true;
}

void FrameCache::removeSheet(std::string_view plist) {
  const std::string sheet = keyOf(plist);
  if (_sheets.erase(sheet) == 0) return;
  std::erase_if(_frames, [&](const auto& entry) { return entry.second.sheet == sheet; });
}

void FrameCache::removeUnused() { TextureCache::Instance().removeUnused(); }

SpriteFrame FrameCache::frame(std::string_view name) {
  const Entry* entry = locate(name);
  if (!entry) {
    base::log::error("{}: no such frame", name);
    return {};
  }
  auto texture = TextureCache::Instance().load(entry->image);
  return texture ? SpriteFrame(std::move(texture), entry->rect) : SpriteFrame();
}

const FrameCache::Entry* FrameCache::locate(std::string_view name) {
  if (!_frames.contains(name)) {
    if (!_sheetOfFrame) loadIndex();
    if (const auto sheet = _sheetOfFrame->find(name); sheet != _sheetOfFrame->end()) {
      addSheet(kPictureFolder + sheet->second);
    }
  }
  // Looked up afresh, since `addSheet` may have failed, or read a sheet that lacks the frame.
  const auto found = _frames.find(name);
  return found == _frames.end() ? nullptr : &found->second;
}

void FrameCache::loadIndex() {
  // Filled before reading, so that an index that cannot be read counts as empty and is not tried
  // again at every lookup.
  _sheetOfFrame.emplace();
  try {
    *_sheetOfFrame = readIndex();
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
}

std::map<std::string, std::string, std::less<>> FrameCache::readIndex() {
  std::map<std::string, std::string, std::less<>> index;
  const auto& files = base::Files::Instance();
  // Having no index is no error: only frames of sheets added by hand are then found.
  if (!files.exists(kIndexFile)) return index;
  try {
    nlohmann::json::parse(files.read(kIndexFile)).get_to(index);
  } catch (const nlohmann::json::exception& error) {
    throw base::FileError(kIndexFile, error.what());
  }
  return index;
}

}  // namespace engine
