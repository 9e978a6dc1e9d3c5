/*
 * Fills one guild row from a GuildBase and sends the player's request to join that guild. The
 * constructor loads the layout and then passes the guild through setData to updateView, which
 * rewrites the whole row. The click handler rests on the same _guild, and its request is given
 * updateView as callback, so the row can change from button to applied mark.
 */
#include "client/view/guild/GuildItemView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildRules.h"
#include "client/model/player/Player.h"
#include "client/view/guild/GuildFlagIcon.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFlagScale = 0.75f;

}  // namespace

GuildItemView::GuildItemView(std::shared_ptr<GuildBase> guild) : BaseView("GuildItemView") {
  setSize({kWidth, kHeight});
  LayoutBinding binding(*this);
  binding.outlet("node_flag", _flag)
      .outlet("sprite_rank", _rank)
      .outlet("label_index", _place)
      .outlet("label_name", _name)
      .outlet("label_id", _id)
      .outlet("label_need", _need)
      .outlet("label_points", _points)
      .outlet("label_members", _members)
      .outlet("label_notice", _notice)
      .outlet("label_applied", _applied)
      .outlet("btn_join", _join)
      .on("joinGuildHandler", this, &GuildItemView::joinGuildHandler);
  // Every name bound above must exist in the layout, since updateView uses these pointers without
  // a null check.
  addChild(Layouts::Instance().load("GuildItemView.ccbi", binding.requireEveryOutlet()));
  _join->setTouchPriority(kButtonPriority);
  if (guild) setData(std::move(guild));
}

// With refresh false the row keeps its old texts until updateView is called. The place number is
// read there too, so setIndex has to come before the refresh to show.
void GuildItemView::setData(std::shared_ptr<GuildBase> guild, bool refresh) {
  _guild = std::move(guild);
  if (refresh) updateView();
}

void GuildItemView::updateView() {
  if (!_guild) return;
  const Guild& model = Guild::Instance();
  const bool hasGuild = model.getSelfHaveGuild();
  _flag->removeAllChildren();
  _flag->addChild(makeGuildFlagIcon(_guild->getFlag(), kFlagScale));
  _place->setText(std::to_string(_index));
  _rank->setVisible(false);
  _name->setText("LV." + std::to_string(_guild->getLevel()) + " " + _guild->getName());
  _id->setText("ID:" + std::to_string(_guild->getId()));
  _need->setText(
      _tr("need_player_level%{level}", {{"level", std::to_string(GuildRules::shownApplyLevel(*_guild))}}));
  for (Label* blank : {_points, _members, _notice}) blank->setText({});
  // A guild member sees neither mark nor button; a player without a guild sees exactly one of
  // them.
  const bool hasApplied = !hasGuild && model.getAppliedGuildsList().contains(_guild->getId());
  _applied->setText(hasApplied ? _tr("has_applyed") + "..." : "");
  _join->setVisible(!hasGuild && !hasApplied);
}

// Only the guild's own level is checked here; the higher one that the row shows is the server's to enforce.
void GuildItemView::joinGuildHandler() {
  if (!_guild) return;
  _playSnd(SFX_CLICK);
  // Equality passes: for an apply level of 30, a player at 29 gets the toast and one at 30 sends
  // the request.
  if (player().getLevel() < _guild->getApplyLevel()) return prompts().toast(_tr("poor level"));
  Guild::Instance().reqGuildCreateApplyC2S(_guild->getId(), {this, [this] { updateView(); }});
}

}  // namespace client
