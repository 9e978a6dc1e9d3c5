#pragma once

#include <array>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace client {

// A bar with one or two fill layers, counted from 1, that can run through several laps of 100 %. It is drawn
// about its origin until `setAnchorPoint` says otherwise. The fills are centred on the background.
class ProgressBarView : public engine::Node {
public:
  // Whose value the label shows: the player's stamina, or the talent bank.
  enum class Type { spirit, talent };
  using Action = base::Callback<void()>;

  ProgressBarView(engine::SpriteFrame background, engine::SpriteFrame fill1, engine::SpriteFrame fill2 = {});

  void setAnchorPoint(engine::Vec2 point);
  // Stretches the bar to that width.
  void setContentSize(engine::Size size);
  // The background's, however it is stretched.
  engine::Size getContentSize() const;

  void setLabelEnabled(bool enabled);
  bool getLabelEnabled() const { return _labelEnabled; }
  void setType(Type type) { _type = type; }
  Type getType() const { return _type; }

  // Also renews the label.
  void setPercent(double percent, int layer = 1);
  double getPercent(int layer = 1) const { return _fills[indexOf(layer)].percent; }
  // The drawing of one fill, for a screen that animates it, as a preview that breathes.
  engine::Node& getFill(int layer = 1) const;

  // Called at each lap, and in each frame, of a run.
  void setFullPercentCallback(Action callback) { _fullPercentCallback = std::move(callback); }
  const Action& getFullPercentCallback() const { return _fullPercentCallback; }
  void setUpdateCallback(Action callback) { _updateCallback = std::move(callback); }
  const Action& getUpdateCallback() const { return _updateCallback; }

  // From 40 to 250 is two laps, and ends at 50. With no distance to go nothing happens, not even `onDone`.
  void startProgressing(Action onDone, double from, double to, int layer = 1);
  // Also forgets the lap callback.
  void stopProgressBar();

protected:
  void onExit() override { stopProgressBar(); }

private:
  struct Fill {
    engine::ProgressTimer* timer = nullptr;
    double percent = 0;
  };
  struct Run;

  static size_t indexOf(int layer) { return layer == 2 ? 1 : 0; }
  std::string labelText() const;
  void advance(double seconds);
  void endRun();

  engine::Sprite* _background = nullptr;
  std::array<Fill, 2> _fills;
  engine::Label* _label = nullptr;
  bool _labelEnabled = false;
  Type _type = Type::spirit;
  Action _fullPercentCallback;
  Action _updateCallback;
  std::shared_ptr<Run> _run;
  engine::Timer _ticker;
};

}  // namespace client
