/*
 * Looks up a typed guild id in the model's guild list and shows the match as a single
 * GuildItemView row with its captions, or a tip when nothing matches. The constructor ties the
 * layout's nodes and its search callback to this view; searchHandler then clears and refills those
 * nodes at each search.
 */
#include "client/view/guild/GuildSearchView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildRules.h"
#include "client/view/guild/GuildItemView.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"

namespace client {
using namespace engine;

GuildSearchView::GuildSearchView() : BaseView("GuildSearchView") {
  Button* search = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("edit_id", _field)
      .outlet("node_result", _result)
      .outlet("label_tip", _tip)
      .outlet("label_rank", _rank)
      .outlet("label_info", _info)
      .outlet("btn_search", search)
      .on("searchHandler", this, &GuildSearchView::searchHandler);
  auto& layout = *addChild(Layouts::Instance().load("GuildSearchView.ccbi", binding.requireEveryOutlet()));
  setSize(layout.size());
  search->setTouchPriority(GuildItemView::kButtonPriority);
  _field->setTouchPriority(GuildItemView::kButtonPriority);
}

void GuildSearchView::searchHandler() {
  _playSnd(SFX_CLICK);
  _result->removeAllChildren();
  for (Label* label : {_tip, _rank, _info}) label->setText({});

  Guild& guild = Guild::Instance();
  const auto found = guild.getGuildById(GuildRules::searchIdOf(_field->text())).guild;
  if (!found) return _tip->setText(_tr("NOT_HAS_GUILD"));
  // The sort reorders the model's own list, so the position is looked up again below: the one from
  // the first lookup would be the rank in the old order.
  GuildRules::sortGuilds(guild.getGuildList());
  auto* row = _result->add<GuildItemView>();
  row->setIndex(guild.getGuildById(found->getId()).position);
  row->setData(found);
  // Shifted back by half its size, so that the row's middle falls on the origin of the result
  // node.
  row->setPosition(-row->size().center());
  _rank->setText(_tr("guild_rank_str"));
  _info->setText(_tr("guild_info_str"));
}

}  // namespace client
