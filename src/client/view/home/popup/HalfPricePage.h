#pragma once

#include <optional>

#include "client/model/item/Reward.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace client {

// Works the half-price page of the seven-day event's layout.
class HalfPricePage {
public:
  HalfPricePage(engine::Layout& layout, int touchPriority) : _layout(layout), _touchPriority(touchPriority) {}

  void showDisCountInfo(int day);
  void hide();
  // Whether a request went out.
  bool buy();
  void updateButton();

private:
  void write(const char* label, std::string text);

  engine::Layout& _layout;
  int _touchPriority;
  int _day = 0;
  std::optional<Reward> _goods;
};

}  // namespace client
