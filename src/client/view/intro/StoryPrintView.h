#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
class TouchListener;
}  // namespace engine

namespace client {

// A page of the story, printed character by character. It leads into the first battle, or else to the
// nickname.
class StoryPrintView : public BaseView {
public:
  StoryPrintView(std::string text, bool isEnterBattle);

private:
  void printNext();
  void finishPrinting();
  bool onTouchBegan();
  void moveOn();

  std::string _str;
  std::string_view _unprinted = _str;
  bool _isEnterBattle;
  bool _printFinished = false;
  engine::BitmapLabel* _label = nullptr;
  engine::Node* _tapHint = nullptr;
  engine::TouchListener& _listener;
};

}  // namespace client
