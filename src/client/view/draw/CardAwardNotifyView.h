#pragma once

#include <array>
#include <optional>
#include <string>

#include "client/view/component/BaseView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

// One row of the draw hall's ticker: two halves, each a recent lucky draw with the general's head and stars,
// the player's name and the time. A left id of 0 makes the empty row, which shows its notice on both halves.
class CardAwardNotifyView : public BaseView {
public:
  enum class Side { LEFT, RIGHT };
  struct Entry {
    int configId = 0;
    std::string name;
    std::string time;
  };

  CardAwardNotifyView();

  // Without a right entry the right half stays empty.
  void initData(const Entry& left, const std::optional<Entry>& right = std::nullopt);
  void setStarAndAvatarWithConfigId(Side side, int configId);
  void setPlayerName(Side side, const std::string& name);
  void setTime(Side side, const std::string& text);
  void setStarAndTimeInvisible() {}

private:
  struct Half {
    engine::Node* mainLayer = nullptr;
    engine::Sprite* headIcon = nullptr;
    engine::Label* playerName = nullptr;
    engine::Label* time = nullptr;
    std::array<engine::Sprite*, 5> starBgs{};
    std::array<engine::Sprite*, 5> stars{};
  };

  Half& half(Side side) { return side == Side::LEFT ? _left : _right; }
  bool isEmptyRow() const { return _configId1 == 0; }
  void onHeadClicked(std::optional<int> configId);
  void showNoDraw();

  Half _left, _right;
  int _configId1 = 0;
  std::optional<int> _configId2;
};

}  // namespace client
