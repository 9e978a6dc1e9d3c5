#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

// Sparks, smoke and the like, thrown from the node's origin. It starts by itself.
class ParticleSystem : public Node {
public:
  // A missing or malformed file is logged and throws nothing out.
  explicit ParticleSystem(std::string_view plist);

  void makeEndless() { _endless = true; }
  void setRemoveWhenFinished(bool remove) { _removeWhenFinished = remove; }
  // Clears the air and starts again.
  void restart();
  size_t particleCount() const { return _particles.size(); }
  bool isFinished() const { return !_emitting && _particles.empty(); }

protected:
  void onEnter() override;
  void draw(Canvas& canvas) const override;
  // Its particles move by themselves.
  bool keepsDrawing() const override { return false; }

private:
  struct Particle {
    Vec2 origin;
    Vec2 velocity;
    float age, life, rotation, spin, startSize, endSize;
  };

  void advance(float dt);
  void emitFor(float dt);
  void emit(int count);

  ParticleRecipe _recipe;
  std::vector<Particle> _particles;
  Timer _ticker;
  float _elapsed = 0;
  float _owed = 0;
  bool _burstDue = true;
  bool _emitting = true;
  bool _endless = false;
  bool _removeWhenFinished = false;
};

}  // namespace engine
