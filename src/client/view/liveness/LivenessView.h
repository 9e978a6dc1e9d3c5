#pragma once

#include "client/view/component/popup/ModalPopup.h"
#include "engine/scene/Geometry.h"

namespace client {

class LivenessDayView;
class LivenessWeekView;

// The day's and the week's activity, two pages side by side in a strip that a swipe slides. A touch that
// begins beside the panel closes it.
class LivenessView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr float kGrowFrom = kFifthSize;
  static constexpr float kContentWidth = 640;
  static constexpr float kMinStripX = -kContentWidth;
  static constexpr float kMaxStripX = 0;
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 100;
  // A swipe further than this turns the page.
  static constexpr float kSwipeDistance = 30;

  enum Page { kDayPage = 1, kWeekPage = 2 };

  LivenessView();

  void gotoView(int page, bool animated);
  void closeLivenessViews();

  float stripX() const;
  LivenessDayView& dayPage() const { return *_day; }
  LivenessWeekView& weekPage() const { return *_week; }

private:
  bool onTouchBegan(engine::Vec2 point);
  void onTouchMoved(engine::Vec2 point);
  void onTouchEnded(engine::Vec2 point);

  engine::Node* _strip = nullptr;
  LivenessDayView* _day = nullptr;
  LivenessWeekView* _week = nullptr;
  engine::Rect _contentRect;
  engine::Rect _tableRect;
  bool _inViewRect = false;
  bool _touchInTableViewRect = false;
  bool _isMoving = false;
  float _touchX = 0;
  float _touchBeginX = 0;
};

}  // namespace client
