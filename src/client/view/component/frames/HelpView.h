#pragma once

#include "client/view/component/BaseView.h"

namespace client {

// Where on a bubble its arrow sits, and which way it points. A doubled side is that side's edge.
enum class ArrowDir {
  LeftDown,
  RightDown,
  CenterDown,
  LeftUp,
  RightUp,
  CenterUp,
  LeftLeftUp,
  LeftLeftDown,
  RightRightUp,
  RightRightDown,
};

// Explains a screen with rows of the help table, until it is tapped. The guide stands back meanwhile.
//   runningScene().addChildView(make<HelpView>())->addHelpBox(1024);
class HelpView : public BaseView {
public:
  HelpView();

  // At the top of the screen. A long text scrolls, unless the box expands to hold it.
  void addHelpBox(int helpId, engine::Vec2 offset = {}, bool expands = false);
  // A bubble that points at the node's position.
  void addHelpItem(int helpId, const engine::Node* node, engine::Vec2 offset = {},
                   ArrowDir direction = ArrowDir::LeftDown);

protected:
  void onEnter() override;
  void onExit() override;

private:
  void regTouchEvent();
  static void keepOnScreen(engine::Node& bubble);
};

}  // namespace client
