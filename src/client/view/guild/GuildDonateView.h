#pragma once

#include <array>

#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

// A member's donation of the day: coin, or one of two sums of money, with what each brings the guild.
class GuildDonateView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -256;
  static constexpr bool kClosesOnTapBeside = false;

  GuildDonateView();

  void updateView();
  void selectButtonByIdx(int choice);
  void denoteCoinHandler() { selectButtonByIdx(1); }
  void denoteMoney1Handler() { selectButtonByIdx(2); }
  void denoteMoney2Handler() { selectButtonByIdx(3); }
  void denoteHandler();
  void onCloseHandler() { close(); }

  int selected() const { return _selectedIdx; }

private:
  int _selectedIdx = 1;
  std::array<engine::Sprite*, 3> _marks{};
  std::array<engine::Label*, 3> _choices{};
  engine::Label *_coin = nullptr, *_money = nullptr;
  engine::Label *_exp = nullptr, *_point = nullptr, *_guildCoin = nullptr, *_guildMoney = nullptr;
};

}  // namespace client
