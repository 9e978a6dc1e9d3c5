#include "client/view/guild/GuildNoticeSettingsView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/view/component/controls/EditBoxExt.h"
#include "client/view/component/controls/EditBoxExt2.h"
#include "engine/widget/EditBox.h"
#include "shell/device/Device.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 24;
constexpr float kWrapMargin = 24;
// Dark ink on the light writing panel, as in a letter.
constexpr Color kTextColor{0x45, 0x14, 0x01};

}  // namespace

GuildNoticeSettingsView::GuildNoticeSettingsView() : ModalPopup("GuildNoticeSettingsView", kPriority) {
  Node* background = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("sprite_input", background)
      .on("confirmHandler", this, &GuildNoticeSettingsView::confirmHandler)
      .on("closeHandler", this, &GuildNoticeSettingsView::closeHandler);
  loadLayout(binding, "board");
  const Size wrap{background->size().width, background->size().height - kWrapMargin};
  // The box lies in the background's place, and the layout owns it.
  _fieldGuildNotice =
      (shell::device().isIos() ? EditBoxExt2::converImgToEditBox(background, kFontSize, kTextColor, wrap)
                               : EditBoxExt::converImgToEditBox(background, kFontSize, kTextColor, wrap))
          .get();
  _fieldGuildNotice->setName("edit_notice");
  _fieldGuildNotice->setTouchPriority(kPriority);
  if (const auto& own = Guild::Instance().getSelfGuildBase()) _fieldGuildNotice->setText(own->getNotice());
  listen(Guild::Instance().ownGuildLost(), [this] { close(); });
}

// The text goes as the field holds it, with the line breaks that its wrapping put in. Those breaks are the
// field's, not the player's (the enter key only ends the typing), so the width counts the text without them:
// else a notice of exactly the full width, once wrapped, would be refused.
void GuildNoticeSettingsView::confirmHandler() {
  _playSnd(SFX_CLICK);
  Guild& guild = Guild::Instance();
  const auto own = guild.getSelfGuildBase();
  if (!own) return close();
  const std::string notice = _fieldGuildNotice->text();
  if (!Guild::isRightLength(EditBoxExt::getOrgText(notice), GuildConfig::kMaxNoticeWidth))
    return prompts().toast(_tr("guild_notice_length_tip"));
  guild.reqGuildChangeBaseC2S(notice, own->getFlag(), own->getApplyLevel(), {this, [this] { close(); }});
}

}  // namespace client
