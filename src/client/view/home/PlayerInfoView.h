#pragma once

#include <array>
#include <optional>

#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"
#include "schema/Messages.h"

namespace client {

class AvatarPicker;
class HomeTop;
class Player;

// The player's details, with the countdowns to the next stamina and token, and a second page to pick an
// avatar.
class PlayerInfoView : public ModalPopup, public WithDelegate<HomeTop> {
public:
  static constexpr float kGrowFrom = kFifthSize;

  PlayerInfoView();

private:
  // Stamina or tokens, as the player's record has them.
  struct Supply;
  struct Countdown {
    const Supply& supply;
    std::optional<int64_t> secondsLeft = {};  // Absent while the next point's time is unknown.
  };

  void write(const char* label, const std::string& text);
  void updateWithPlayer(const Player& lord);
  void showHead(std::optional<int> picture);
  void refresh(Countdown& countdown);
  void tick(Countdown& countdown);
  void showPage(bool isPicker);
  void goToSelectPicHandler();
  void makeSureHandler();
  void onAvatarChanged(const proto::ChangeAvatarResult& reply);
  void cancelHandler();

  static const Supply kSpirit;
  static const Supply kTokens;

  engine::Layout* _page = nullptr;
  AvatarPicker* _picker = nullptr;
  std::array<Countdown, 2> _countdowns{{{kSpirit}, {kTokens}}};
  CardPtr _pendingPick;
};

}  // namespace client
