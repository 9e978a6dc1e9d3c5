/*
 * Lays the markup out at the panel's width first; the height that results decides between a plain
 * label and a vertical scroll view.
 */
#include "client/view/enhance/SkillDescription.h"

#include "engine/input/Touch.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 20;

}  // namespace

void showSkillDescription(Node& panel, std::string markup, int touchPriority) {
  panel.removeAllChildren();
  const Size box = panel.size();
  auto label = make<RichLabel>(std::move(markup), kFontSize, Size{box.width, 0});
  label->setColor(colors::kBlack);
  const float height = label->size().height;
  if (height <= box.height) {
    // The y given is that of the text's top: a text 60 high in a box of 100 goes to 80, with 20
    // free above and below.
    label->setPosition(0, box.height - (box.height - height) / 2);
    panel.addChild(label);
    return;
  }
  auto* scroll = panel.add<ScrollView>(box, Direction::Vertical);
  scroll->setBounce(true);
  scroll->setContainerSize({box.width, height});
  label->setPosition(0, height);
  scroll->container().addChild(label);
  scroll->scrollToStart();
  setTouchPriorityWithin(*scroll, touchPriority);
}

}  // namespace client
