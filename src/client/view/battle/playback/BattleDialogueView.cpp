/*
 * Shows a speaker's portrait and words in a box that slides in from one side, and holds the
 * calling task until the box is gone. The task creates the view and waits for its cleanup; a tap
 * removes the view and so lets the task go on. If the task is cancelled instead, a guard in its
 * frame removes the box.
 */
#include "client/view/battle/playback/BattleDialogueView.h"

#include "base/Log.h"
#include "client/manager/ResManager.h"
#include "config/campaign.pb.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

// The values come from the config, where counting starts at 1.
enum Direction { kFromLeft = 1, kFromRight };

constexpr int kTouchPriority = -128;
constexpr float kPortraitScale = 0.8;
constexpr float kNameGap = 6;
constexpr float kMargin = 10;
constexpr float kOffScreen = 640;
constexpr float kLowBoxY = 150;
constexpr double kSlideSeconds = 0.25;
constexpr double kSlideRate = 0.25;

void setHeight(Node& node, float height) { node.setSize({node.size().width, height}); }

// The frames grow around a long line.
void write(Layout& layout, const cfg::DialogueConfig& line) {
  auto& name = layout.get<Label>("labelSpeaker");
  auto& words = layout.get<Label>("labelLine");
  name.setText(line.name() + ":");
  words.setText(line.desc());
  // The name sits on top of the words, so it is placed after their text is set and their height is
  // known.
  name.setPositionY(words.size().height + kNameGap);

  const float height = name.position().y + name.size().height;
  Node& inner = layout.get("innerFrame");
  Node& outer = layout.get("outerFrame");
  setHeight(layout.get("textBlock"), height);
  // With words 100 high and a name 30 high, `height` is 136. An inner frame of 120 then grows to
  // 146, and an outer one of 150 grows to 166. Frames that are large enough keep their size.
  if (inner.size().height < height) setHeight(inner, height + kMargin);
  if (inner.size().height + kMargin >= outer.size().height)
    setHeight(outer, inner.size().height + 2 * kMargin);
}

void arrange(Layout& layout, Node& portrait, int direction) {
  // Any other direction keeps the places that the layout gives.
  if (direction != kFromLeft && direction != kFromRight) return;
  const bool isLeft = direction == kFromLeft;
  portrait.setPosition(isLeft ? -190 : 190, 190);
  layout.get("innerFrame").setPositionX(isLeft ? 60 : -60);
  layout.get("innerFrame").setScaleX(isLeft ? -1 : 1);
  layout.get("textBlock").setPositionX(isLeft ? 85 : -75);
  // The box starts out of sight: from the left at a fixed low height, from the right at half the
  // screen's height.
  layout.get("box").setPosition(isLeft ? Vec2(-kOffScreen, kLowBoxY)
                                       : Vec2(screenSize().width + kOffScreen, screenCenter().y));
}

// Takes a box along when the task that waits for it is cancelled.
struct ShownBox {
  ~ShownBox() {
    // After a tap the view is gone or off the stage, and there is nothing left to remove.
    if (view && view->isOnStage()) view->removeFromParent();
  }
  base::Weak<Node> view;
};

}  // namespace

Task<> BattleDialogueView::show(const cfg::DialogueConfig& line, Node& parent, int z) {
  // An id of 0 or less is treated like a picture that fails to load: the line is skipped and the
  // battle doesn't wait.
  const NodePtr portrait = line.portrait_pic() > 0 ? _res(line.portrait_pic()).node : nullptr;
  if (!portrait) {
    base::log::error("portrait res error");
    co_return;
  }
  const Wait closed;
  const ShownBox box{parent.addChild(make<BattleDialogueView>(line, portrait), z)};
  // Locals are destroyed in reverse order, so the owner of the connection goes before the box is
  // removed, and `closed` outlives both.
  const base::Owner waiter;
  box.view->cleanedUp.connect(&waiter, closed.resumer());
  co_await closed;
}

BattleDialogueView::BattleDialogueView(const cfg::DialogueConfig& line, const NodePtr& portrait)
    : BaseView("BattleDialogueView") {
  Layout& layout = *addChild(Layouts::Instance().load("BattleDialogueView.ccbi"));
  Node& box = layout.get("box");
  // A negative x scale mirrors the portrait when the config's `toward` is positive.
  portrait->setScale(line.toward() > 0 ? -kPortraitScale : kPortraitScale, kPortraitScale);
  box.addChild(portrait, 1);
  write(layout, line);
  arrange(layout, *portrait, line.direction());
  // The slide changes x and keeps the y that was just arranged, so it has to be started after that
  // step.
  box.run(easeOut(moveTo(kSlideSeconds, {screenCenter().x, box.position().y}), kSlideRate));

  // The slide is not waited for: a tap during it closes the box as well.
  listenToTouches(*this, {.priority = kTouchPriority, .swallows = true, .ended = [this](const Touch&) {
                            removeFromParent();
                          }});
}

}  // namespace client
