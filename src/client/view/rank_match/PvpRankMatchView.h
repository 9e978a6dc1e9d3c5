#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/BaseView.h"
#include "schema/Messages.h"

namespace engine {
class BitmapLabel;
class Button;
class Node;
class TextNode;
}  // namespace engine

namespace client {

// The ranked ladder: the player's place, the three opponents on offer, tries and cooldown, and the top
// three of the ladder's ranking. Holding an opponent's head shows that player's card.
class PvpRankMatchView : public BaseView, public RankMatchListener {
public:
  static constexpr int kSlots = 3;

  PvpRankMatchView();

  void updateView() override;
  void updateBanner();
  void reportsHandler();
  // What the countdown reads with that many seconds of cooldown left.
  static std::string cooldownText(int64_t left);

private:
  struct Slot {
    engine::Node* group = nullptr;
    engine::Node* head = nullptr;
    engine::TextNode* name = nullptr;
    engine::TextNode* rank = nullptr;
    engine::TextNode* fight = nullptr;
    engine::Button* challenge = nullptr;
  };
  struct Banner {
    engine::Node* picture = nullptr;
    engine::TextNode* name = nullptr;
    engine::TextNode* fight = nullptr;
  };

  void onEnter() override;
  void onExit() override;

  void clearOwn();
  void showTargets();
  void showTries();
  void challenge(int slot);
  void cleanCdHandler();
  void refreshTargetHandler();
  void shopHandler();
  void battleFormationHandler();
  void ruleHandler();
  void rankListHandler();
  // Asks to pay the price, then does what was paid for.
  void askToPay(const char* key, int64_t price, base::Callback<void()> paid);
  void startTimeCountDown();
  void onCountDownTick();
  bool pressHead(engine::Vec2 point);

  std::array<Slot, kSlots> _slots;
  std::array<Banner, kSlots> _banners;
  engine::BitmapLabel* _ownRank = nullptr;
  engine::TextNode* _tries = nullptr;
  engine::TextNode* _cost = nullptr;
  engine::TextNode* _countdown = nullptr;
  engine::Node* _refreshGroup = nullptr;
  engine::Node* _clearGroup = nullptr;
  engine::Button* _refresh = nullptr;
  engine::Button* _clear = nullptr;
  engine::Node* _detailHolder = nullptr;
  std::vector<RankMatchPlayer> _targets;
  bool _hasSelf = false;
  int64_t _cooldownLeft = 0;
};

}  // namespace client
