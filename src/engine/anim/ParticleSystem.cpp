/*
 * Throws out particles at a steady rate and in bursts, ages them each frame and draws them from
 * their age. Entering the stage starts the ticker, whose advance drops expired particles, emits
 * new ones and stops once emission is over and none are left. A particle's launch values stay
 * fixed and only its age changes, so draw works out place, size and colour afresh.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {
namespace {
constexpr size_t kMaxParticles = 1000;
}

ParticleSystem::ParticleSystem(std::string_view plist) : _recipe(ParticleRecipe::load(plist)) {
  setAnchor(anchor::kCenter);
}

void ParticleSystem::restart() {
  _particles.clear();
  _elapsed = _owed = 0;
  _burstDue = _emitting = true;
  // Off the stage only the state is reset; the ticker then starts on entering.
  if (isOnStage()) onEnter();
}

void ParticleSystem::onEnter() {
  if (!_ticker.isActive())
    _ticker = scheduleEachFrame([this](double dt) { advance(static_cast<float>(dt)); });
}

void ParticleSystem::advance(float dt) {
  // Ageing comes before emission, so new particles are first drawn at age 0.
  for (Particle& particle : _particles) particle.age += dt;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (_emitting) emitFor(dt);
  if (!isFinished()) return;
  _ticker.cancel();
  // Kept last, since the node may not outlive its removal.
  if (_removeWhenFinished) removeFromParent();
}

void ParticleSystem::emitFor(float dt) {
  // Comes before the duration check, so a recipe of zero duration still gives its burst.
  if (std::exchange(_burstDue, false)) emit(_recipe.burst);
  // Carries fractions between frames: a rate of 10 over 0.25 seconds owes 2.5, so 2 go out now and
  // 0.5 waits. The clamp also bounds the conversion to int.
  _owed = std::clamp(_owed + _recipe.rate * dt, 0.f, static_cast<float>(kMaxParticles));
  emit(static_cast<int>(_owed));
  _owed -= std::floor(_owed);

  _elapsed += dt;
  // A negative duration never ends.
  if (_recipe.duration < 0 || _elapsed < _recipe.duration) return;
  _elapsed = 0;
  // An endless system begins another round with a new burst; otherwise emission stops and the
  // living particles play out.
  _burstDue = _emitting = _endless;
}

void ParticleSystem::emit(int count) {
  // Particles beyond the limit are dropped, not emitted later.
  for (; count > 0 && _particles.size() < kMaxParticles; --count) {
    const float angle = toRadians(_recipe.angle.draw());
    _particles.push_back({.origin = {_recipe.x.draw(), _recipe.y.draw()},
                          .velocity = Vec2(std::cos(angle), std::sin(angle)) * _recipe.speed.draw(),
                          .age = 0,
                          .life = _recipe.life.draw(),
                          .rotation = _recipe.rotation.draw(),
                          .spin = _recipe.spin.draw(),
                          .startSize = _recipe.startSize.draw(),
                          .endSize = _recipe.endSize.draw()});
  }
}

void ParticleSystem::draw(Canvas& canvas) const {
  if (!_recipe.picture) return;
  const float aspect = _recipe.picture.rect.height / _recipe.picture.rect.width;
  for (const Particle& particle : _particles) {
    // A drawn life can be zero or less, and such a particle stays until the next advance; skipping
    // it avoids a division by zero.
    if (particle.life <= 0) continue;
    const float age = particle.age, share = age / particle.life;
    const float width = std::lerp(particle.startSize, particle.endSize, share);
    const Size extent{width, width * aspect};
    // Constant acceleration: a speed of 100 against a gravity of -50 gives 200 - 100 = 100 after 2
    // seconds, whatever the frame rate.
    const Vec2 place = particle.origin + particle.velocity * age + _recipe.gravity * (age * age / 2);

    const Canvas::Scope scope(canvas);
    canvas.transform(Transform::translation(place) *
                     Transform::rotation(particle.rotation + particle.spin * age));
    // The rectangle is centred on the origin, so the picture turns about its own middle.
    canvas.draw(_recipe.picture, {-extent.center(), extent},
                {Color::mix(_recipe.startColor, _recipe.endColor, share), _recipe.blend});
  }
}

}  // namespace engine
