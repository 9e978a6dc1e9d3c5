#pragma once

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace client {

// An on/off switch whose thumb slides between its two faces inside a rounded window.
class MiningSwitch : public engine::Node {
public:
  MiningSwitch(int touchPriority, base::Callback<void(bool isOn)> onChange);

  bool isOn() const { return _isOn; }
  // Slides there when animated; tells the owner either way.
  void setOn(bool isOn, bool animated);

private:
  float slideFor(bool isOn) const;

  base::Callback<void(bool)> _onChange;
  engine::Node *_slider = nullptr, *_on = nullptr, *_off = nullptr;
  bool _isOn = false;
};

}  // namespace client
