#include "client/manager/GuideManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"

#include "client/config/GameInitConfig.h"
#include "client/controller/ControllerFactory.h"
#include "client/controller/battle/BattleController.h"
#include "client/manager/GuideRanges.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guide/GuideStep.h"
#include "client/view/battle/BattleView.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guide/GuideLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
using GuideConfig::RangeType;
namespace {

enum class Outcome { Waits, Skipped, Shown };

// Holds a flag up for as long as it lives.
class Raised {
public:
  explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
  Raised(const Raised&) = delete;
  ~Raised() { _flag = false; }

private:
  bool& _flag;
};

Guide& guide() { return Guide::Instance(); }

bool isSkippedOn(const GuideStep& step, ControllerType screen) {
  return step.getSkipUiId() == screen && Guide::isMatchConditionByGuideStep(step);
}

Outcome tryToShow(const GuideStep& step, Rect hole, ControllerType screen) {
  if (isSkippedOn(step, screen)) return Outcome::Skipped;
  if (!Guide::isMatchConditionByGuideStep(step)) return Outcome::Waits;
  guide().removeGuideLayer();
  GameBottomBar& menu = runningScene().getBottomBlock();
  menu.setIsScrollLock(true);
  menu.scrollByIndex(1);
  GuideManager::showLayer(step, hole);
  return Outcome::Shown;
}

// A popup that the mask blocks can be neither used nor closed while the step lasts, and it takes the taps in
// the hole before the node beneath it. So it goes, unless the node is on it.
void clearTheWayTo(const Node& target) {
  std::vector<std::shared_ptr<ModalPopup>> inTheWay;
  const auto search = [&](const auto& self, const Node& branch) -> void {
    for (const NodePtr& child : branch.children()) {
      if (!child->isVisible()) continue;
      auto popup = std::dynamic_pointer_cast<ModalPopup>(child);
      if (popup && !target.isWithin(*popup) && GuideLayer::blocks(*popup)) {
        inTheWay.push_back(std::move(popup));
      } else {
        self(self, *child);
      }
    }
  };
  search(search, runningScene());
  for (const auto& popup : inTheWay) popup->close();
}

// A drag may have carried the node out of its scroll view's window, where no tap can reach it while the mask
// holds the window still. It comes back to the window's middle, or as near as the ends let it. A table is
// left alone: its cells come and go as it scrolls, and the tables that take part hold still for the guide.
void bringIntoView(const Node& node, const GuideStep& step) {
  for (Node* up = node.parent(); up; up = up->parent()) {
    auto* window = dynamic_cast<ScrollView*>(up);
    if (!window || dynamic_cast<TableView*>(window)) continue;
    const Rect hole = guideRectOf(node, step);
    if (window->worldBounds().contains(hole)) continue;
    Vec2 shift = window->size().center() - window->toLocal(hole.center());
    if (window->direction() == Direction::Horizontal) shift.y = 0;
    if (window->direction() == Direction::Vertical) shift.x = 0;
    window->setOffset(window->offset() + shift);
  }
}

Outcome pointAtComponent(const GuideStepPtr& step, ControllerType screen) {
  if (isSkippedOn(*step, screen)) return Outcome::Skipped;
  const auto& components = guide().getGuideManagerTable(screen).components;
  const auto entry = components.find(step->getComponentId());
  if (entry == components.end() || !entry->second) return Outcome::Waits;
  const base::Weak<Node> node = entry->second;

  auto* city = ControllerFactory::Instance().getCurController<GuidedCity>();
  if (city && step->getComponentId() > 0) city->scrollToMenu(step->getComponentId());
  if (Guide::isMatchConditionByGuideStep(*step)) clearTheWayTo(*node);
  if (!node) return Outcome::Waits;
  if (Guide::isMatchConditionByGuideStep(*step)) bringIntoView(*node, *step);
  const Outcome outcome = tryToShow(*step, guideRectOf(*node, *step), screen);
  if (auto* mask = dynamic_cast<GuideLayer*>(guide().getGuideLayer()); mask && outcome == Outcome::Shown) {
    mask->follow({node.get(), [node, step, mask] { mask->setMaskRect(guideRectOf(*node, *step)); }});
  }
  return outcome;
}

Outcome tipCardMove(const GuideStep& step) {
  const auto [from, to] = guideCardMoveOf(step);
  if (!Guide::isMatchConditionByGuideStep(step)) return Outcome::Waits;
  guide().removeGuideLayer();
  if (step.getRangeType() == RangeType::BattleCardMove) {
    const auto* battle = ControllerFactory::Instance().getCurController<BattleController>();
    if (!battle) return Outcome::Waits;
    if (BattleView* view = battle->getBattleView()) view->tipMoveCard(from, to);
  } else {
    if (!BattleFormation::Instance().tipCardMove(from, to)) return Outcome::Waits;
  }
  return Outcome::Shown;
}

Outcome play(const GuideStepPtr& step, ControllerType screen) {
  const auto& steps = guide().getGuideManagerTable(screen).steps;
  if (std::ranges::find(steps, step) == steps.end()) return Outcome::Waits;
  switch (step->getRangeType()) {
    case RangeType::Component: return pointAtComponent(step, screen);
    case RangeType::RectConfig: return tryToShow(*step, fixedGuideRect(step->getGlobalRangeId()), screen);
    case RangeType::RectFullScreen: return tryToShow(*step, {}, screen);
    case RangeType::BattleCardMove:
    case RangeType::BattleFormationCardMove: return tipCardMove(*step);
  }
  throw std::runtime_error(fmt::format("Invalid range type: {}, must be 0 , 1, 2 ,3 or 5",
                                       static_cast<int>(step->getRangeType())));
}

bool mayRunOn(std::optional<ControllerType> wanted) {
  if (settings().NEW_BIRD_SKIP_ENABLED || guide().getGuideLayerTouchEnabled() == false) return false;
  if (wanted && (*wanted <= ControllerType::NONE || static_cast<int>(*wanted) > kControllerCount))
    throw std::runtime_error(fmt::format("Invaild CurrentControllerType:{}", static_cast<int>(*wanted)));
  return (!wanted || navigator().isOn(*wanted)) && !navigator().isOn(ControllerType::REGIST_CONTROLLER);
}

// The last guide stays current for good once it is finished.
GuideStepPtr pendingStep() {
  const GuideInfo* current = guide().getCurrentGuideInfo();
  return current && !current->getIsFinished() ? current->getCurrentStep() : nullptr;
}

}  // namespace

GuideManager::GuideManager() {
  notifications().observe(GuideConfig::SendGuideId2Server, this, &GuideManager::noteTap);
}

void GuideManager::noteTap() {
  _tap = {navigator().getCurrentControllerType(), nullptr};
  scheduler().after(0, {this, [this] { _tap.reset(); }});
}

GuideRun GuideManager::run(std::optional<ControllerType> wanted) {
  // A popup that a step closes may run the guide again, which must not show the same step twice.
  if (_isRunning || !mayRunOn(wanted)) return {};
  const Raised running(_isRunning);
  const ControllerType screen = navigator().getCurrentControllerType();
  if (_tap && _tap->screen == screen && _tap->shownStep) return {true, _tap->shownStep};

  while (const GuideStepPtr step = pendingStep()) {
    const Outcome outcome = play(step, screen);
    if (outcome == Outcome::Waits) return {false, step};
    guide().goNextStep();
    if (outcome == Outcome::Skipped) continue;
    if (_tap) _tap = {screen, step};
    base::log::info("Guide step {} shows", step->getStepId());
    return {true, step};
  }
  return {};
}

GuideStepLayer& GuideManager::showLayer(const GuideStep& step, Rect hole) {
  guide().removeGuideLayer();
  GuideStepLayer* layer = runningScene().addChild(createGuideLayer(step, hole), scene_z::kGuide);
  guide().setGuideLayer(layer);
  runningScene().getBottomBlock().tipScenario();
  return *layer;
}

void _registNewBirdComponent(int componentId, Node* node, std::optional<ControllerType> screen) {
  guide().registComponent(componentId, node, screen.value_or(navigator().getCurrentControllerType()));
}

}  // namespace client
