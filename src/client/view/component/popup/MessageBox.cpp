/*
 * Assembles a dialog from a frame layout, fills the frame's named nodes with title, content and
 * buttons, and hands presses and touches to the caller's callbacks. The constructor builds the
 * whole tree; initData then runs the init step of its named members, show adds the dialog to a
 * parent, and entering and leaving are reported once per dialog. An OK or cancel press without a
 * callback ends in runOrRemove, which takes the dialog away.
 */
#include "client/view/component/popup/MessageBox.h"

#include "base/Log.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kFollowsSizeTag = 1010;
constexpr float kTitleBarInset = 2;
constexpr float kPopInScale = 0.5f;
constexpr double kPopInSeconds = 0.5;
constexpr const char* kConfirmButtons[] = {"btn_MB_OK", "btn_MB_Upgrade"};

// Visits all descendants depth first but leaves the branch node itself alone, so onResize sizes
// the root separately.
void resizeTagged(const Node& branch, Size size) {
  for (const NodePtr& child : branch.children()) {
    if (child->tag() == kFollowsSizeTag) child->setSize(size);
    resizeTagged(*child, size);
  }
}

void refill(Node& container, const NodePtr& node) {
  container.removeAllChildren();
  if (node) container.addChild(node);
}

}  // namespace

MessageBox::MessageBox(const Design& design, Events events) : _events(std::move(events)) {
  setName("MessageBox");
  setAnchor(anchor::kCenter);
  const NodePtr root = build(design.frame);
  if (!root) throw std::logic_error("Message Background Node not exist, pls check it");
  _nodeRoot = addChild(root);
  _nodeRoot->setAnchor(anchor::kBottomLeft);

  if (!design.boardPicture.empty()) member<NineSlice>("ccb_borad").setFrame(design.boardPicture);
  if (design.boardInsets) member<NineSlice>("ccb_borad").setInsets(*design.boardInsets);
  // This size is provisional: setContent replaces it with the content's when autoSize is on, so
  // design.size lasts where autoSize is off or there is no content.
  setSize(design.size.value_or(_nodeRoot->size()));
  setContent(design);
  if (const NodePtr buttons = build(design.buttons)) refill(member("ccb_buttons"), buttons);
  setTitle(design.title);
  listen(design.priority);
}

NodePtr MessageBox::build(const Piece& piece) {
  // A ready node wins over a file name. A piece with neither gives null, which the constructor
  // treats as an error for the frame alone.
  if (piece.node || piece.file.empty()) return piece.node;
  engine::LayoutBinding binding(*this);
  binding.on("event_MB_OK", [this] { runOrRemove(_events.event_MB_OK, "event_MB_OK"); })
      .on("event_MB_CANCEL", [this] { runOrRemove(_events.event_MB_CANCEL, "event_MB_CANCEL"); });
  for (const auto& event : _events.further)
    binding.on(event.first, [this, action = event.second] { action(*this); });
  return engine::Layouts::Instance().load(piece.file, binding);
}

void MessageBox::setContent(const Design& design) {
  const NodePtr content = build(design.content);
  if (!content) base::log::warning("contentNodeOrCCBName is nil");
  if (content && design.autoSize) setSize(content->size());

  Node& container = member(design.isTop ? "ccb_contentTop" : "ccb_content");
  if (design.isBack) container.setZOrder(-1);
  refill(container, content);
}

void MessageBox::setTitle(const Piece& title) {
  Sprite& place = member<Sprite>("ccb_title");
  if (!title.node) return place.setFrame(title.file);
  // The node takes over the placeholder's position and parent; the placeholder goes last because
  // both are read from it.
  title.node->setPosition(place.position());
  place.parent()->addChild(title.node);
  place.removeFromParent();
}

void MessageBox::listen(int priority) {
  const auto outside = [this](TouchPhase phase, Vec2 point) {
    if (_events.event_NOMB_OUTSIDE) return _events.event_NOMB_OUTSIDE(*this, phase, point);
    // Without a handler the first touch beside the dialog removes it, and false leaves that touch
    // to what lies below.
    runOrRemove({}, "event_NOMB_OUTSIDE");
    return false;
  };
  _touchArea =
      &LayerClick(*_nodeRoot, {.inside = [this](Vec2 point) { _events.event_NOMB_INSIDE(*this, point); },
                               .outside = outside,
                               .priority = priority});
}

void MessageBox::runOrRemove(const Action& action, std::string_view event) {
  // A callback that is set has to remove the dialog itself; the automatic removal is for an empty
  // one.
  if (action) return action(*this);
  base::log::debug("{} event not handled ", event);
  if (isOnStage()) removeFromParent();
}

void MessageBox::onResize() {
  const auto [width, height] = size();
  _nodeRoot->setSize(size());
  resizeTagged(*_nodeRoot, size());
  // At a size of 400 by 300, frameTop goes to (200, 300) and the title bar becomes 398 wide.
  if (Node* top = find("frameTop")) top->setPosition(width / 2, height);
  if (Node* bar = find("spriteTitleBg")) bar->setSize({width - kTitleBarInset, bar->size().height});
  for (const char* name : {"frameCorner", "ccb_buttons"}) {
    if (Node* node = find(name)) node->setPositionX(width / 2);
  }
}

void MessageBox::initData(Members members, bool popsIn) {
  _dataConfig = std::move(members);
  _enterAction = popsIn;
  forEachMember(&Binder::init);
}

// The member pointer selects init or clean, so one walk serves both; names the dialog lacks and
// steps left empty are skipped.
void MessageBox::forEachMember(std::function<void(MessageBox&, Node&)> Binder::*step) {
  for (const auto& [name, binder] : _dataConfig) {
    Node* node = find(name);
    if (node && binder.*step) (binder.*step)(*this, *node);
  }
}

void MessageBox::show(Node* parent, std::optional<Size> area) {
  setPosition(area.value_or(parent ? parent->size() : screenSize()).center());
  (parent ? *parent : runningScene().getDisplayContainer()).addChild(this);
}

void MessageBox::close() {
  LayerClickRemove(*_touchArea);
  removeFromParent();
}

bool MessageBox::closeByBackKey() {
  if (auto* cancel = find<Button>("btn_MB_CANCEL"); cancel && cancel->takesTouches()) {
    pressForBackKey(*cancel);
    return true;
  }
  // What a touch beside it does is then its opener's to say.
  if (_events.event_NOMB_OUTSIDE) return false;
  runOrRemove({}, "the back key");
  return true;
}

void MessageBox::setIsOKButton(bool isOk) {
  for (const char* name : kConfirmButtons) {
    // Comparing pointers is enough because name comes from this same array. With isOk false,
    // btn_MB_OK gets false == true and hides, while btn_MB_Upgrade gets false == false and shows.
    if (Node* button = find(name)) button->setVisible(isOk == (name == kConfirmButtons[0]));
  }
}

void MessageBox::setEnableOKButton(bool enabled) {
  for (const char* name : kConfirmButtons) {
    if (auto* button = find<Button>(name)) button->setEnabled(enabled);
  }
}

void MessageBox::onEnter() {
  // Once it has left, adding the dialog again neither pops it in nor reports an entry.
  if (_hasLeft) return;
  if (_enterAction) {
    setScale(kPopInScale);
    run(easeElasticOut(scaleTo(kPopInSeconds, 1)));
  }
  _events.event_NOMB_ENTER(*this);
}

void MessageBox::onExit() {
  // The flag is set before the callback runs, so a nested or later exit does not report or clean
  // twice.
  if (std::exchange(_hasLeft, true)) return;
  _events.event_NOMB_LEAVE(*this);
  forEachMember(&Binder::clean);
}

}  // namespace client
