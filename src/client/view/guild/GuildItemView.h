#pragma once

#include "client/model/guild/GuildBase.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// One guild of the list or of a search: its flag, place, level, name, id and the level it asks for, with the
// join button for a player without a guild.
class GuildItemView : public BaseView {
public:
  static constexpr float kWidth = 535;
  static constexpr float kHeight = 165;
  // The hall lies beneath every popup: its own layer swallows at this priority, its controls go just before.
  static constexpr int kHallPriority = -240;
  static constexpr int kButtonPriority = kHallPriority - 1;

  explicit GuildItemView(std::shared_ptr<GuildBase> guild = nullptr);

  void setData(std::shared_ptr<GuildBase> guild, bool refresh = true);
  const std::shared_ptr<GuildBase>& getData() const { return _guild; }
  void setIndex(int index) { _index = index; }
  int getIndex() const { return _index; }
  void updateView();
  void joinGuildHandler();

private:
  std::shared_ptr<GuildBase> _guild;
  int _index = 0;
  engine::Node* _flag = nullptr;
  engine::Sprite* _rank = nullptr;
  engine::Label *_place = nullptr, *_name = nullptr, *_id = nullptr, *_need = nullptr;
  engine::Label *_points = nullptr, *_members = nullptr, *_notice = nullptr, *_applied = nullptr;
  engine::Button* _join = nullptr;
};

}  // namespace client
