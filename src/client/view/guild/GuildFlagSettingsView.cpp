/*
 * Lets the player put a flag together from three parts and packs the result into one number. Each
 * part keeps its list of ids and a position in it; an arrow moves the position, and redraw turns
 * the three positions into names, the number and the preview. Confirming stores the number that
 * redraw last packed.
 */
#include "client/view/guild/GuildFlagSettingsView.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/guild/Guild.h"
#include "client/view/guild/GuildFlagIcon.h"
#include "config/guild.pb.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFlagScale = 0.8f;
constexpr int kArrows = 6;

}  // namespace

GuildFlagSettingsView::GuildFlagSettingsView() : ModalPopup("GuildFlagSettingsView", kPriority) {
  LayoutBinding binding(*this);
  binding.outlet("node_flag", _preview)
      .outlet("label_color", _parts[0].name)
      .outlet("label_boader", _parts[1].name)
      .outlet("label_flag", _parts[2].name)
      .on("setFlagHandler", this, &GuildFlagSettingsView::setFlagHandler)
      .on("closeHandler", this, &GuildFlagSettingsView::closeHandler);
  for (int tag = 1; tag <= kArrows; ++tag)
    binding.on("arrowHandler" + std::to_string(tag), [this, tag] { stepHandler(tag); });
  loadLayout(binding.requireEveryOutlet(), "board");

  const Guild& guild = Guild::Instance();
  const auto& own = guild.getSelfGuildBase();
  // A member starts from the guild's present flag, and anyone else from the remembered choice.
  const int starting = guild.getSelfHaveGuild() && own ? own->getFlag() : guild.getTempFlagId();
  const GuildFlag shown = Guild::getFlagIconByInt(starting);
  const std::array<int, 3> ids = {shown.colorId, shown.boaderId, shown.flagId};
  for (int type = 0; type < 3; ++type) {
    Part& part = _parts[type];
    // Flag types count from 1 and the parts from 0, so part 0 asks for type 1.
    part.rows = GuildFlag::choices(static_cast<GuildConfig::FlagType>(type + 1));
    const auto found = std::ranges::find(part.rows, ids[type]);
    // An id that is not among the choices falls back to the first one.
    part.selected = found == part.rows.end() ? 1 : static_cast<int>(found - part.rows.begin()) + 1;
  }
  redraw();
}

void GuildFlagSettingsView::stepHandler(int tag) {
  if (tag < 1 || tag > kArrows) return;
  _playSnd(SFX_CLICK);
  // Tags go in pairs: 1 and 2 give part 0, 3 and 4 part 1, 5 and 6 part 2.
  Part& part = _parts[(tag - 1) / 2];
  const int count = static_cast<int>(part.rows.size());
  // With no rows, the remainder below would divide by zero.
  if (count == 0) return;
  const int step = tag % 2 == 1 ? -1 : 1;
  // Wraps round at both ends; adding count keeps the left side from going negative. With 5 rows,
  // back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and forward from 5 gives (4 + 1 + 5) % 5 + 1 = 1.
  part.selected = (part.selected - 1 + step + count) % count + 1;
  redraw();
}

void GuildFlagSettingsView::redraw() {
  std::array<int, 3> ids{};
  for (int type = 0; type < 3; ++type) {
    const Part& part = _parts[type];
    if (part.rows.empty()) continue;
    ids[type] = part.rows[part.selected - 1];
    const auto* row = AllConfig::guild_flag().find(ids[type]);
    part.name->setText(row ? row->name() : "");
  }
  _flag = GuildFlag{ids[0], ids[1], ids[2]}.toNumber();
  _preview->removeAllChildren();
  _preview->addChild(makeGuildFlagIcon(_flag, kFlagScale));
}

void GuildFlagSettingsView::setFlagHandler() {
  _playSnd(SFX_CLICK);
  Guild& guild = Guild::Instance();
  guild.setTempFlagId(_flag);
  // The request carries the notice and the apply level too, so their present values go along with
  // the new flag.
  if (const auto& own = guild.getSelfGuildBase(); guild.getSelfHaveGuild() && own)
    guild.reqGuildChangeBaseC2S(own->getNotice(), _flag, own->getApplyLevel());
  if (auto* delegate = _delegate.get()) delegate->updateView();
  close();
}

}  // namespace client
