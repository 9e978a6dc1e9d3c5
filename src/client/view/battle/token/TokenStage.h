#pragma once

#include "base/Weak.h"
#include "client/view/battle/board/BattleGrid.h"

namespace client {

class Battle;

// What tokens and walls need of the screen that they fight on. They are children of the node that its camera
// moves, which has the screen's size, and put their effects there beside themselves.
class TokenStage {
public:
  virtual Battle* getBattleData() const = 0;
  virtual engine::Vec2 getPosByIndex(int cell) const = 0;
  virtual double shake(double scale, int times) = 0;
  virtual void cameraReset() = 0;

protected:
  ~TokenStage() = default;
};

// The z-orders of what tokens and walls put over the field.
namespace battle_z {
inline constexpr int kHitTotal = 1999;
inline constexpr int kLeaderBanner = 2000;
inline constexpr int kLeaderDeath = 3000;
inline constexpr int kCutIn = 4000;
}  // namespace battle_z

}  // namespace client
