/*
 * Edits the level needed to apply to the own guild and previews its flag. The arrows change only
 * the local _level, which reaches the server through confirmHandler; closing in another way drops
 * it. The flag takes its own path: the picker opened here has this view as delegate, and
 * updateView redraws the preview from the model's temporary flag.
 */
#include "client/view/guild/GuildSettingsView.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildRules.h"
#include "client/view/guild/GuildFlagIcon.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFlagScale = 0.8f;

}  // namespace

GuildSettingsView::GuildSettingsView() : ModalPopup("GuildSettingsView", kPriority) {
  LayoutBinding binding(*this);
  binding.outlet("label_level", _levelLabel)
      .outlet("node_flag", _flag)
      .on("backHandler", [this] { stepLevel(-1); })
      .on("forwardHandler", [this] { stepLevel(1); })
      .on("changeFlagHandler", this, &GuildSettingsView::changeFlagHandler)
      .on("confirmHandler", this, &GuildSettingsView::confirmHandler)
      .on("closeHandler", this, &GuildSettingsView::closeHandler);
  loadLayout(binding, "board");
  const auto& own = Guild::Instance().getSelfGuildBase();
  // Zero steps pass the stored level through the same rule as the arrows, so the first level shown
  // is one that stepping could give. Without a guild it starts from 0.
  _level = GuildRules::stepApplyLevel(own ? own->getApplyLevel() : 0, 0);
  _levelLabel->setText(std::to_string(_level));
  _flag->addChild(makeGuildFlagIcon(own ? own->getFlag() : 0, kFlagScale));
  listen(Guild::Instance().ownGuildLost(), [this] { close(); });
}

void GuildSettingsView::updateView() {
  _flag->removeAllChildren();
  _flag->addChild(makeGuildFlagIcon(Guild::Instance().getTempFlagId(), kFlagScale));
}

void GuildSettingsView::stepLevel(int steps) {
  _playSnd(SFX_CLICK);
  _level = GuildRules::stepApplyLevel(_level, steps);
  _levelLabel->setText(std::to_string(_level));
}

void GuildSettingsView::changeFlagHandler() {
  _playSnd(SFX_CLICK);
  ModalPopup::open<GuildFlagSettingsView>().setDelegate(this);
}

// The notice and the flag as the model holds them now: the picker may have saved a new flag meanwhile.
void GuildSettingsView::confirmHandler() {
  _playSnd(SFX_CLICK);
  const auto own = Guild::Instance().getSelfGuildBase();
  if (!own) return close();
  // The popup stays open until the request's callback closes it; the callback is tied to this
  // view.
  Guild::Instance().reqGuildChangeBaseC2S(own->getNotice(), own->getFlag(), _level,
                                          {this, [this] { close(); }});
}

}  // namespace client
