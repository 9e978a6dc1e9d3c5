/*
 * Draws one chapter of the guild's stages and runs its countdown. The constructor fills in what
 * stays fixed, which is the picture, the name and the cost, while updateView asks GuildStagesRows
 * for the present state and can be called again. An open chapter ticks once a second through
 * showCountdown, which at the end calls the list's handler, or redraws this row alone if none is
 * set. The button handlers ask the rules again before they act, and do not rely on how the button
 * was last drawn.
 */
#include "client/view/guild/GuildChapterItemView.h"

#include "client/config/AllConfig.h"
#include "client/controller/guild/GuildStagesController.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildStagesRows.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/guild.pb.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
using GuildStagesRows::Button;
namespace {

constexpr float kPictureScale = 0.75f;

// Hidden makes the button invisible and disabled, and Enabled makes it visible and live. Any other
// look leaves it visible but disabled. Plain Button means the look here, because the
// using-declaration above hides the engine's class of that name.
void show(engine::Button& button, Button look) {
  button.setVisible(look != Button::Hidden);
  button.setEnabled(look == Button::Enabled);
}

}  // namespace

GuildChapterItemView::GuildChapterItemView(int chapterId, base::Weak<GuildStagesController> controller)
    : BaseView("GuildChapterItemView"), _chapterId(chapterId), _controller(std::move(controller)) {
  LayoutBinding binding(*this);
  binding.outlet("nodePicture", _nodePicture)
      .outlet("labelName", _labelName)
      .outlet("nodeProgress", _nodeProgress)
      .outlet("barProgress", _barProgress)
      .outlet("labelPercent", _labelPercent)
      .outlet("nodeCost", _nodeCost)
      .outlet("labelCost", _labelCost)
      .outlet("labelLevel", _labelLevel)
      .outlet("btnOpen", _btnOpen)
      .outlet("btnEnter", _btnEnter)
      .on("openHandler", this, &GuildChapterItemView::openHandler)
      .on("enterHandler", this, &GuildChapterItemView::enterHandler);
  setSize(
      addChild(Layouts::Instance().load("GuildChapterItemView.ccbi", binding.requireEveryOutlet()))->size());
  // A member's grey enter button waits for a manager to open a chapter, and says so.
  _btnEnter->refused.connect(this,
                             [](engine::Button&) { prompts().toast(_tr("guild_stage_waits_for_managers")); });

  if (const auto chapter = Scenario::Instance().getChapterById(_chapterId)) {
    _labelName->setText(chapter->getName());
    // A picture id of zero or less means no picture, and showIn may give no node to scale.
    if (const int picture = chapter->getChapterResId(); picture > 0) {
      if (Node* node = _res(picture).showIn(*_nodePicture)) node->setScale(kPictureScale);
    }
  }
  const auto* row = AllConfig::guild_instance().find(_chapterId);
  _labelCost->setText(std::to_string(row ? row->money() : 0));
  updateView();
}

void GuildChapterItemView::updateView() {
  // The old timer stops before anything else, so a redraw does not leave two of them counting the
  // same seconds, and a chapter that is no longer open keeps none.
  _countdown.cancel();
  const auto look = GuildStagesRows::lookOf(_chapterId);
  _nodeProgress->setVisible(look.isOpen);
  _nodeCost->setVisible(!look.isOpen);
  show(*_btnOpen, look.open);
  show(*_btnEnter, look.enter);
  if (!look.isOpen) {
    // A row whose time ran out says so until the list is drawn anew.
    const auto* row = AllConfig::guild_instance().find(_chapterId);
    _labelLevel->setText(_hasRunOut ? _tr("unOpen")
                                    : _tr("所需公会等级:") + std::to_string(row ? row->open_lv() : 0));
    return;
  }
  _hasRunOut = false;
  const int progress = Guild::Instance().getGuildStageInstance()->getProgress();
  _barProgress->setPercentage(static_cast<float>(progress));
  _labelPercent->setText(std::to_string(progress) + "%");
  // The time left is read afresh at each redraw of an open chapter and then counted down locally.
  _secondsLeft = GuildStagesRows::secondsLeft();
  showCountdown();
  _countdown = schedule(1, [this] {
    --_secondsLeft;
    showCountdown();
  });
}

void GuildChapterItemView::showCountdown() {
  _labelLevel->setText(GuildStagesRows::countdownText(_secondsLeft));
  // Zero still counts as time left, and the row runs out at -1. From 2 seconds, the ticks show 1
  // and 0, and the third one ends the countdown.
  if (_secondsLeft >= 0) return;
  _countdown.cancel();
  // Set before either redraw, because updateView reads it to choose between the two texts of a
  // closed chapter.
  _hasRunOut = true;
  if (_onRunOut) return _onRunOut();
  updateView();
}

// Asks once more when the player confirms: a push may have taken the guild away in between.
void GuildChapterItemView::openHandler() {
  if (!GuildStagesRows::mayOpen(_chapterId)) return;
  const PopupView::Action confirm(this, [this] {
    if (!GuildStagesRows::mayOpen(_chapterId)) return;
    // The reply's sync redraws the whole list, this row with it.
    Guild::Instance().reqGuildOpenInstanceC2S(_chapterId);
  });
  runningScene().addChildView(PopupView::createTextPopup(_tr("make_sure_open_guild_chapter"), confirm));
}

void GuildChapterItemView::enterHandler() {
  if (GuildStagesRows::lookOf(_chapterId).enter != Button::Enabled) return;
  if (GuildStagesController* controller = _controller.get()) controller->showMap(_chapterId);
}

}  // namespace client
