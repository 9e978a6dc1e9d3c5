/*
 * Lists the players who have applied to the own guild and keeps the list up to date while the
 * popup is open. The table holds no applicants itself: its callbacks ask applicants() each time,
 * and a change in the guild model only triggers a reload. Losing the guild removes the popup.
 */
#include "client/view/guild/GuildProposersView.h"

#include "client/model/guild/Guild.h"
#include "client/view/guild/GuildApplyPlayerItemView.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;

GuildProposersView::GuildProposersView() : PopModule(kSize, kDefaultPriority, true) {
  setName("GuildProposersView");
}

void GuildProposersView::onEnter() {
  PopModule::onEnter();
  setTitleWithSprite(make<Sprite>("#guild_ruhuishenqing.png"));
  listen(Guild::Instance().ownGuildLost(), [this] { removeFromParent(); });
  // A fresh query or a push may bring another list, or more applicants.
  listen(Guild::Instance().changed(), [this] { reload(); });
  buildList();
}

// A query may have rebuilt the own guild since the popup opened: the list is always the guild's of now.
const GuildBase::Members* GuildProposersView::applicants() const {
  const auto& guild = Guild::Instance().getSelfGuildBase();
  // Null means that there is no guild, which shownCount turns into 0 rows.
  return guild ? &guild->getApplyMembers() : nullptr;
}

int GuildProposersView::shownCount() const {
  const auto* list = applicants();
  return list ? static_cast<int>(list->size()) : 0;
}

void GuildProposersView::buildList() {
  _table = getListContainer()->add<TableView>(getCanvasContentSize());
  _table->setName("applicantList");
  _table->setSource(this, {.count = [this] { return shownCount(); },
                           .cellSize = {GuildApplyPlayerItemView::kWidth, GuildApplyPlayerItemView::kHeight},
                           .fill =
                               [this](TableCell& cell, int index) {
                                 cell.removeAllChildren();
                                 const auto* list = applicants();
                                 // The list is fetched anew for each cell and may have become
                                 // shorter since the rows were counted; such a cell stays empty.
                                 if (!list || index >= std::ssize(*list)) return;
                                 cell.add<GuildApplyPlayerItemView>((*list)[index], *this);
                               }});
  _table->setTouchPriority(getBaseTouchPriority());
}

void GuildProposersView::reload() {
  // onEnter starts listening before it builds the table, so a change could come while _table is
  // still null.
  if (_table) _table->reloadData();
}

}  // namespace client
