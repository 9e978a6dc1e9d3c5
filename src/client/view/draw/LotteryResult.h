#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Weak.h"
#include "client/model/draw/LotteryResults.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
class Sprite;
}  // namespace engine

namespace client {

// The show of one draw's results over everything else: a chest, then the card that came (or its chips), or
// ten slots with buttons to draw ten again, close and go refining. It lies in the scene's popup node and
// lives on when the screen that drew is left; clearing that node closes it.
class LotteryResult : public engine::Node {
public:
  struct Options {
    bool isTen = false;
    bool isGold = true;          // The gold chest and flares; the silver ones for loyalty draws.
    bool isLoyaltyCost = false;  // The ten-draw's cost in loyalty, else in the draw's own currency.
    int64_t tenCost = 0;
    std::string costFrame;         // In place of the cost icon's own picture.
    bool showsGrades = true;       // Stars and glow under the ten heads.
    bool usesDrawLock = true;      // The hall's lock, given back when the show lets the player draw again.
    std::optional<int> guarantee;  // Draws left to the star, under the one card.
    base::Callback<void()> drawTenAgain;
  };

  // Starts the show in the scene's popup node, for the screen that drew.
  static LotteryResult& play(engine::Node& host, const LotteryResults& results, Options options);

  LotteryResult(engine::Node& host, const LotteryResults& results, Options options);

private:
  void playSingle();
  void playTen();
  void onSingleEnd();
  void onTenEnd();
  void showCard(int configId);
  void changeToChip();
  void fillSlot(engine::Node& slot, const LotteryResults::DrawnCard& card) const;
  void fillSlot(engine::Node& slot, const LotteryResults::Chip& chip);
  void onTouch(engine::Vec2 point);
  void showGrades(engine::Node& slot, int configId) const;
  void putBurst(engine::Node& openChest) const;

  void onDrawTenAgain();
  void onConfirm();
  void onLianhun();
  bool isLocked() const;
  void releaseLock() const;
  void addMaskLayer();
  void removeMaskLayer();

  // A chip icon of the ten slots, which shows its tooltip.
  struct CardPart {
    base::Weak<engine::Node> icon;
    int configId = 0;
  };

  LotteryResults _results;
  Options _options;
  base::Weak<engine::Node> _host;
  std::vector<CardPart> _cardParts;
  base::Weak<engine::Node> _tenMask, _singleMask, _singleLayer, _transitionMask;
  base::Weak<engine::Layout> _tenLayer;
  base::Weak<engine::Node> _card;
  engine::Node* _enevtNode = nullptr;
  engine::Sprite* _guaranteePicture = nullptr;
};

}  // namespace client
