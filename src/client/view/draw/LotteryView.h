#pragma once

#include <array>

#include "base/Weak.h"
#include "client/model/draw/Lottery.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// The draw hall: the loyalty draw on the left, the item draw on the right, each with one and ten draws and a
// free one-draw on a timer; above them the ticker of other players' lucky draws and the way to the
// limited-time draw. A draw's result is shown over everything by `LotteryResult`.
class LotteryView : public ViewWithEave {
public:
  using Side = Lottery::Side;

  LotteryView();

  void onHelpHandler() override;
  // Seconds to the side's free one-draw; at most 0 when it is free.
  static int64_t getLeftTimeForFree(Side side) { return Lottery::secondsToFree(side); }

protected:
  void onExit() override;

private:
  struct Page {
    engine::Node* background = nullptr;
    engine::Node* slider = nullptr;
    engine::Node* secondPage = nullptr;
    engine::Node* bigPicture = nullptr;
    engine::Label* freshTime = nullptr;
    engine::Label* oneCost = nullptr;
    bool isFree = false;
    bool isDropping = false;
    engine::Timer countdown;
  };

  Page& page(Side side) { return _pages[side == Side::loyalty ? 0 : 1]; }
  void updateLotteryFreeState(Side side);
  void drawLotteryComponentWithDirection(Side side);
  void drawLotterySecondPageWithDirection(Side side);
  engine::NodePtr getFreeFontMarkNode() const;
  void slideIn(Side side);
  void dropDown(Side side);
  void showFreeTexts(Side side);
  void startEntryCountdown(Side side);
  void updataFreeDrawState(Side side);
  void showCountdown(Side side, int64_t seconds);

  void showRewardNotice();
  void onDrawn(Lottery::Kind kind);
  void enterFlashSaleHandler();
  void flashSalePreviewHandler();

  std::array<Page, 2> _pages;
  engine::Node* _noticeBg = nullptr;
  engine::Node* _tickerLayer = nullptr;
  engine::Label* _labelFlashSaleFree = nullptr;
  engine::Sprite* _spriteFlashSaleFree = nullptr;
  engine::Timer _tickerTimer;
  base::Weak<engine::Node> _help;  // Lies on the scene; goes with the hall.
};

}  // namespace client
