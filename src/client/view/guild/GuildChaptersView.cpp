/*
 * Lists the guild's chapters in a table inside a titled frame. The row count and each row's
 * chapter are read from GuildStagesRows whenever the table asks, so a reload shows the present
 * list. A change of the guild reloads the table, while a row whose time runs out only has the rows
 * in sight updated in place. Closing is left to the controller, if it still exists.
 */
#include "client/view/guild/GuildChaptersView.h"

#include "client/controller/guild/GuildStagesController.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildStagesRows.h"
#include "client/view/guild/GuildChapterItemView.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kPopSize{615, 880};
constexpr Size kRowSize{535, 140};
constexpr int kBackdropZ = -1;

}  // namespace

GuildChaptersView::GuildChaptersView(base::Weak<GuildStagesController> controller) : PopModule(kPopSize) {
  setName("GuildChaptersView");
  setDelegate(std::move(controller));
}

void GuildChaptersView::onEnter() {
  FrameCache::Instance().addSheet("guild/guild.plist");
  addChild(make<Sprite>("img/pvp_rank_match/pvp_rank_match_bg.png"), kBackdropZ)->setPosition(screenCenter());
  PopModule::onEnter();
  setTitleWithSprite(make<Sprite>("#guild_gonghuifuben.png"));

  const Size canvas = getCanvasContentSize();
  _table = getListContainer()->add<TableView>(canvas);
  _table->setName("chapterTable");
  _table->setSource(this, {.count = [] { return static_cast<int>(GuildStagesRows::chapters().size()); },
                           .cellSize = {canvas.width, kRowSize.height},
                           .fill =
                               [this, canvas](TableCell& cell, int index) {
                                 const auto chapter = GuildStagesRows::chapters().at(index);
                                 // A cell may come back with an earlier row still in it, and the
                                 // new row would then lie on top of the old one.
                                 cell.removeAllChildren();
                                 auto* row = cell.add<GuildChapterItemView>(chapter->getId(), getDelegate());
                                 // Centres the row: a canvas 575 wide leaves 40 over, so the row
                                 // starts at 20.
                                 row->setPositionX((canvas.width - kRowSize.width) / 2);
                                 // Updates the rows and does not reload them, since a newly made
                                 // row would not know that its time had run out.
                                 row->setOnRunOut([this] { redrawRows(); });
                               }});
  listen(Guild::Instance().changed(), &GuildChaptersView::updateView);
}

void GuildChaptersView::updateView() {
  if (_table) _table->reloadData();
}

// Every row in sight is drawn again as it stands; each keeps what it showed of its own countdown.
void GuildChaptersView::redrawRows() {
  for (int index = 0; _table && index < _table->cellCount(); ++index) {
    if (TableCell* cell = _table->cellAt(index)) {
      for (const auto& child : cell->children()) {
        if (auto* row = dynamic_cast<GuildChapterItemView*>(child.get())) row->updateView();
      }
    }
  }
}

void GuildChaptersView::onCloseHandler() {
  if (GuildStagesController* controller = getDelegate()) controller->leave();
}

}  // namespace client
