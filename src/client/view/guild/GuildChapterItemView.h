#pragma once

#include <functional>

#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
}  // namespace engine

namespace client {

class GuildStagesController;

// One guild chapter: its picture and name, and either what opening it takes or, while it is open, its
// progress and the time it has left.
class GuildChapterItemView : public BaseView {
public:
  // The chapter is kept by id, since every login makes the chapters anew.
  GuildChapterItemView(int chapterId, base::Weak<GuildStagesController> controller);

  void updateView();
  int getChapterId() const { return _chapterId; }
  // Called in place of this row's own redraw when its chapter's time runs out, so that the rows beside it
  // can offer their chapters again.
  void setOnRunOut(std::function<void()> redraw) { _onRunOut = std::move(redraw); }

private:
  void showCountdown();
  void openHandler();
  void enterHandler();

  int _chapterId;
  base::Weak<GuildStagesController> _controller;
  engine::Timer _countdown;
  int64_t _secondsLeft = 0;
  bool _hasRunOut = false;
  std::function<void()> _onRunOut;

  engine::Node* _nodePicture = nullptr;
  engine::Label* _labelName = nullptr;
  engine::Node* _nodeProgress = nullptr;
  engine::ProgressTimer* _barProgress = nullptr;
  engine::Label* _labelPercent = nullptr;
  engine::Node* _nodeCost = nullptr;
  engine::Label* _labelCost = nullptr;
  engine::Label* _labelLevel = nullptr;
  engine::Button* _btnOpen = nullptr;
  engine::Button* _btnEnter = nullptr;
};

}  // namespace client
