/*
 * Reads a particle file's root attributes into a recipe and draws random values from its ranges.
 * Numbers are read as "mean spread" pairs, and anything left out counts as zero.
 */
#include "engine/anim/ParticleRecipe.h"

#include <sstream>

#include "base/Random.h"
#include "engine/render/XmlFile.h"

namespace engine {

float ParticleRecipe::Range::draw() const {
  return mean + spread * static_cast<float>(base::Random::Instance().real(-1, 1));
}

ParticleRecipe ParticleRecipe::load(std::string_view plist) {
  const XmlFile file(plist, "particles");
  // The default recipe has no burst, rate or duration, so a system using it ends after its first
  // step.
  if (!file) return {};
  const auto text = [&](const char* name) { return file.root().attribute(name).value(); };
  const auto range = [&](const char* name) {
    Range read;
    // "5 2" gives mean 5 and spread 2; "5" alone leaves the spread at 0, so the value does not
    // vary.
    std::istringstream(text(name)) >> read.mean >> read.spread;
    return read;
  };
  const auto color = [&](const char* name) { return Color::parse(text(name)).value_or(colors::kWhite); };
  // Borrows the pair reader for a vector: mean holds x and spread holds y, and neither is random.
  const Range gravity = range("gravity");
  return {.picture = file.image(),
          .blend = text("blend") == std::string_view("add") ? Blend::Add : Blend::Normal,
          .duration = range("duration").mean,
          .burst = file.root().attribute("burst").as_int(),
          .rate = range("rate").mean,
          .life = range("life"),
          .x = range("x"),
          .y = range("y"),
          .angle = range("angle"),
          .speed = range("speed"),
          .rotation = range("rotation"),
          .spin = range("spin"),
          .startSize = range("startSize"),
          .endSize = range("endSize"),
          .gravity = {gravity.mean, gravity.spread},
          .startColor = color("startColor"),
          .endColor = color("endColor")};
}

}  // namespace engine
