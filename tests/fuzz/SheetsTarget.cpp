// A sprite sheet's description, or the index of the sheet that holds each frame, as the data folder may hold
// one in place of a packed one: the cache refuses it with a line in the log, or every frame that it names is
// drawn from its picture.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/draw/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "fuzz/OneInput.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMostFrames = 8;
constexpr char kSheet[] = "img/fuzzed/fuzzed.plist";

support::Stage* stage = nullptr;

// The names of the frames that an input speaks of, as far as it can be read at all.
std::vector<std::string> framesNamedIn(std::string_view content, bool isIndex) {
  std::vector<std::string> names;
  if (isIndex) {
    const auto index = nlohmann::json::parse(content, nullptr, false);
    if (!index.is_object()) return names;
    for (const auto& [name, sheet] : index.items()) names.push_back(name);
  } else {
    pugi::xml_document document;
    document.load_buffer(content.data(), content.size());
    for (const auto frame : document.child("sheet").children("frame"))
      names.push_back(frame.attribute("name").value());
  }
  if (names.size() > kMostFrames) names.resize(kMostFrames);
  return names;
}

}  // namespace

TRELVONIC_FUZZ_TARGET("sheets") {
  // The picture of the seeds' sheet.
  static const fs::path folder = fuzz::updateFolderWith("img/common", "pop");
  if (input.empty()) return;
  const bool isIndex = input.front() & 1;
  const auto content = input.substr(1);
  fs::remove(folder / "img/frames.json");
  fuzz::writeScratch(isIndex ? "update/img/frames.json" : std::string("update/") + kSheet, content);

  base::Files files(support::contentFolder(), folder);
  files.addSearchPath("img");
  // Caches of its own, which have read no sheet yet.
  const fuzz::OneInput run;
  auto& cache = engine::FrameCache::Instance();
  if (!isIndex) cache.addSheet(kSheet);
  for (const auto& name : framesNamedIn(content, isIndex)) {
    stage->scene().add<engine::Sprite>(cache.frame(name));
  }
  stage->advance(0.05);
  engine::Director::Instance().snapshot();
  stage->scene().removeAllChildren();
  engine::Director::Instance().step(0);
}

// Never destroyed at exit, when the test framework that its driver reports to has gone.
TRELVONIC_FUZZ_PREPARE("sheets") { stage = new support::Stage({96, 96}); }
