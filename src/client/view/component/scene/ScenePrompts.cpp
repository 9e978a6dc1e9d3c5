#include "client/view/component/scene/ScenePrompts.h"

#include "base/Log.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {

void ScenePrompts::toast(const std::string&, Place) { base::log::info("toast"); }

void ScenePrompts::alert(const std::string&, base::Callback<void()>) { base::log::info("alert"); }

void ScenePrompts::ask(Question) { base::log::info("ask"); }

void ScenePrompts::offerSpirit() { base::log::info("offerSpirit"); }

void ScenePrompts::floatGain(const GainedItem&, float, double) { base::log::info("floatGain"); }

void ScenePrompts::showRewards(const std::vector<GainedItem>&) { base::log::info("showRewards"); }

void ScenePrompts::showCriticalBadge() { base::log::info("showCriticalBadge"); }

void ScenePrompts::runGuideStep() { base::log::info("runGuideStep"); }

void ScenePrompts::floatNumber(const FloatingNumber&) { base::log::info("floatNumber"); }

void ScenePrompts::updateBottomTip(int) { base::log::info("updateBottomTip"); }

void ScenePrompts::showLoading() { runningScene().showLoading(); }

void ScenePrompts::hideLoading() { runningScene().hideLoading(); }

void ScenePrompts::closeOverlays() { runningScene().getDisplayContainer().removeAllChildren(); }

int ScenePrompts::playSound(const std::string& file) { return _playSnd(file); }

void ScenePrompts::stopSound(int id) { SoundManager::Instance().stopEffect(id); }

}  // namespace client
