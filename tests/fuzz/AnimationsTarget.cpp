// An armature or a particle recipe, as the data folder may hold one in place of a packed one: the reader
// refuses it with a line in the log, or the animation plays and is drawn.
#include <pugixml.hpp>

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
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

constexpr size_t kMostMovements = 4;
constexpr double kPlayedSeconds = 0.5;
constexpr double kFrame = 1.0 / 30;

support::Stage* stage = nullptr;

std::vector<std::string> namesIn(std::string_view content, const char* root, const char* child) {
  pugi::xml_document document;
  document.load_buffer(content.data(), content.size());
  std::vector<std::string> names;
  for (const auto element : document.child(root).children(child)) {
    names.push_back(element.attribute("name").value());
    if (names.size() == kMostMovements) break;
  }
  return names;
}

void play() {
  for (double played = 0; played < kPlayedSeconds; played += kFrame) stage->advance(kFrame);
  engine::Director::Instance().snapshot();
}

}  // namespace

TRELVONIC_FUZZ_TARGET("animations") {
  // A picture for the particles and the bones of the seeds.
  static const fs::path folder = fuzz::updateFolderWith("img/common", "tip-arrow");
  if (input.empty()) return;
  const bool isArmature = input.front() & 1;
  const auto content = input.substr(1);
  const std::string file = isArmature ? "img/fuzzed/fuzzed.xml" : "img/fuzzed/fuzzed.plist";
  fuzz::writeScratch("update/" + file, content);

  base::Files files(support::contentFolder(), folder);
  files.addSearchPath("img");
  const fuzz::OneInput run;
  if (isArmature) {
    for (const auto& name : namesIn(content, "armatures", "armature")) {
      auto* armature = stage->scene().add<engine::Armature>(file, name);
      armature->setPosition(48, 48);
      pugi::xml_document document;
      document.load_buffer(content.data(), content.size());
      const auto element =
          document.child("armatures").find_child_by_attribute("armature", "name", name.c_str());
      size_t played = 0;
      for (const auto movement : element.children("movement")) {
        armature->play(movement.attribute("name").value());
        play();
        if (++played == kMostMovements) break;
      }
    }
  } else {
    auto* particles = stage->scene().add<engine::ParticleSystem>(file);
    particles->setPosition(48, 48);
    play();
  }
  stage->scene().removeAllChildren();
  engine::Director::Instance().step(0);
}

// Never destroyed at exit, when the test framework that its driver reports to has gone.
TRELVONIC_FUZZ_PREPARE("animations") { stage = new support::Stage({96, 96}); }
