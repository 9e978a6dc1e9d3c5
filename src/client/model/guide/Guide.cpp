/*
 * Builds the new-player guides from the config tables and moves the player through them. Steps are
 * built first and shared by the guides that list them; a login then marks the finished guides from
 * the one saved number and picks the current guide. Passing steps moves `_current` on and leaves
 * the finished guide in `_last`, from which a later notification decides what to report to the
 * server.
 */
#include "client/model/guide/Guide.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/guide/GuideStep.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/guide.pb.h"

namespace client {
namespace {

void saveProgress(const GuideInfo& guide) {
  proto::SaveNewBirdStep request;
  request.set_step(guide.getGuideId());
  net().send(request);
}

}  // namespace

Guide::Guide() {
  reset();
  engine::notifications().observe(GuideConfig::SendGuideId2Server, this, &Guide::sendGuideId2Server);
}

void Guide::reset() {
  // Both point into `_guides`, so they are cleared before the vector is rebuilt. Steps come before
  // guides, which look them up by id.
  _last = _current = nullptr;
  removeGuideLayer();
  buildSteps();
  buildGuides();
}

void Guide::buildSteps() {
  // The extra slot makes kControllerCount itself a valid index. Registered components are dropped
  // here too.
  _screens.assign(kControllerCount + 1, {});
  _steps.clear();
  for (const auto& row : AllConfig::course()) {
    const auto step = _steps[row.id()] = std::make_shared<GuideStep>(row);
    for (const int screen : row.ui_id()) {
      auto& steps = _screens.at(screen).steps;
      // Putting each step in front reverses the table order: rows 1, 2, 3 on one screen are kept
      // as 3, 2, 1.
      steps.insert(steps.begin(), step);
    }
  }
}

void Guide::buildGuides() {
  _guides.clear();
  for (const auto& row : AllConfig::guide()) {
    std::vector<GuideStepPtr> steps;
    for (const int stepId : row.stepid()) {
      const auto step = _steps.find(stepId);
      if (step == _steps.end()) throw std::runtime_error("guideStep " + std::to_string(stepId) + " error");
      // A step that several guides list keeps the condition of the last one.
      step->second->joinGuide(row);
      steps.push_back(step->second);
    }
    _guides.emplace_back(row, std::move(steps));
  }
}

void Guide::setCurGuideInfoById(int savedGuideId) {
  if (std::exchange(_offlineStep, nullptr)) return;
  reset();
  if (_guides.empty()) return;

  // With 3 saved, guides 1 to 3 count as finished and the first other one in table order becomes
  // current.
  for (GuideInfo& guide : _guides) guide.setIsFinished(guide.getGuideId() <= savedGuideId);
  _current = firstUnfinished();
  if (_current) {
    _last = getGuideInfoByGuideId(savedGuideId);
  } else {
    // With everything finished, `_current` still points at a guide, resting on its last step,
    // while `_last` stays null.
    _current = &_guides.back();
    _current->goToLastStep();
  }
}

GuideInfo* Guide::firstUnfinished() {
  const auto found = std::ranges::find(_guides, false, &GuideInfo::getIsFinished);
  return found == _guides.end() ? nullptr : &*found;
}

const GuideInfo* Guide::getGuideInfoByGuideId(int guideId) const {
  const auto found = std::ranges::find(_guides, guideId, &GuideInfo::getGuideId);
  return found == _guides.end() ? nullptr : &*found;
}

GuideStepPtr Guide::getGuideStepByStepId(int stepId) const {
  const auto found = _steps.find(stepId);
  return found == _steps.end() ? nullptr : found->second;
}

bool Guide::isMatchConditionByGuideStep(const GuideStep& step) {
  using enum GuideConfig::GuideType;
  switch (step.getType()) {
    case Level: return player().getLevel() >= step.getTypeValue();
    case Mission: return Quest::Instance().checkTaskIsFinishById(step.getTypeValue());
    case FinishedStage: {
      const auto stage = Scenario::Instance().getStageById(step.getTypeValue());
      return stage && stage->getIsPassed();
    }
    default: return false;
  }
}

void Guide::goNextStep() {
  if (!_current) return;
  // Saving the id of a guide still under way makes the next login count it as finished, so its
  // remaining steps are not resumed.
  if (_current->getCloseState() == GuideInfo::kCloseAtOnce) saveProgress(*_current);
  _current->goNextStep();
  if (_current->getIsFinished()) jumpToNextGuideInfo();
}

void Guide::jumpToNextGuideInfo() {
  _last = _current;
  // When no guide is left, `_current` stays on the finished one and equals `_last`.
  if (GuideInfo* next = firstUnfinished()) _current = next;
}

void Guide::sendGuideId2Server() {
  if (_layer && _layer->belongsToWeakStep()) removeGuideLayer();
  if (!_last || _last->getCloseState() != GuideInfo::kCloseWhenFinished || !_last->getIsFinished()) return;
  // `_last` is only set while there is a current guide, so `_current` is not null here.
  saveProgress(_current->getCloseState() == GuideInfo::kCloseAtOnce ? *_current : *_last);
}

void Guide::registComponent(int componentId, base::Weak<engine::Node> node, ControllerType screen) {
  _screens.at(static_cast<size_t>(screen)).components[componentId] = std::move(node);
}

void Guide::unregistAllComponent(ControllerType screen) {
  _screens.at(static_cast<size_t>(screen)).components.clear();
}

void Guide::removeGuideLayer() {
  // The member is emptied before the call, so code that runs during dismiss() finds no layer.
  if (GuideOverlay* layer = std::exchange(_layer, nullptr).get()) layer->dismiss();
}

void Guide::setGuideLayerTouchEnabled(bool isEnabled) {
  _isTouchEnabled = isEnabled;
  if (_layer) _layer->setGuideTouchEnabled(isEnabled);
}

}  // namespace client
