/*
 * Runs the guild hall as a listener of the guild model. On entering it registers itself, shows the
 * first page from the flag given to the constructor, then either starts the model's init or
 * refreshes at once. updateView takes the membership from the model, picks the matching tabs and
 * ends in tabControlOnClick, which swaps the page. Which page a tab number means is decided in
 * contentOf alone, so the tab arrays and its tables must keep the same order.
 */
#include "client/view/guild/GuildView.h"

#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildRules.h"
#include "client/view/guild/GuildCreateView.h"
#include "client/view/guild/GuildItemView.h"
#include "client/view/guild/GuildMyGuildView.h"
#include "client/view/guild/GuildSearchView.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "guild/guild.plist";
constexpr char kBackdrop[] = "img/pvp_rank_match/pvp_rank_match_bg.png";
constexpr float kListLeft = 15;

const std::vector<TabItem> kWithGuildTabs = {
    {"#guild_btn_wodegonghui.png", "#guild_btn_wodegonghui_1.png"},
    {"#guild_btn_gonghuiliebiao.png", "#guild_btn_gonghuiliebiao_1.png"},
    {"#guild_btn_chazhaogonghui.png", "#guild_btn_chazhaogonghui_1.png"}};
const std::vector<TabItem> kWithoutGuildTabs = {
    {"#guild_btn_gonghuiliebiao.png", "#guild_btn_gonghuiliebiao_1.png"},
    {"#guild_btn_chuangjiangonghui.png", "#guild_btn_chuangjiangonghui_1.png"},
    {"#guild_btn_chazhaogonghui.png", "#guild_btn_chazhaogonghui_1.png"}};

}  // namespace

GuildView::GuildView(bool hasJoinedGuild)
    : PopModule(kSize, GuildItemView::kHallPriority, true), _hasJoinedGuild(hasJoinedGuild) {
  setName("GuildView");
  setMaskbackGround(kBackdrop);
}

void GuildView::onEnter() {
  _executeNewBird();
  PopModule::onEnter();
  Guild::Instance().setGuildView(this);
  FrameCache::Instance().addSheet(kSheet);
  setTitleWithSprite(make<Sprite>("#guild_gonghui.png"));
  tabControlOnClick(0);
  // Before the model is ready the hall shows just the page built above; its tabs are first set by
  // updateView.
  if (!Guild::Instance().getHasInited()) {
    Guild::Instance().init();
  } else {
    updateView({});
  }
}

// Takes back what onEnter set up; clearing the model's pointer keeps it from refreshing a hall
// that has left the scene.
void GuildView::onExit() {
  PopModule::onExit();
  FrameCache::Instance().removeSheet(kSheet);
  Guild::Instance().setGuildView(nullptr);
}

void GuildView::updateView(std::optional<int> tab) {
  if (tab) _tabIdx = *tab;
  // Has to be read before the next line overwrites the flag. _isBuilt keeps the first refresh out:
  // a hall opened with an outdated false would otherwise greet a long-standing member as newly
  // joined.
  const bool wasOutside = _isBuilt && !_hasJoinedGuild;
  _hasJoinedGuild = Guild::Instance().getSelfHaveGuild();
  _isBuilt = true;
  // A guild that took the player in while the hall showed the pages of one without: the tabs change, so the
  // hall says why and opens the guild's own page, not another page under the same tab.
  if (wasOutside && _hasJoinedGuild && !tab) {
    _tabIdx = 0;
    if (const auto& own = Guild::Instance().getSelfGuildBase())
      prompts().toast(_tr("guild_joined_%{name}", {{"name", own->getName()}}));
  }
  setMenuArray(_hasJoinedGuild ? kWithGuildTabs : kWithoutGuildTabs);
  const Size area = getCanvasContentSize();
  // The backing is made once and just resized by later refreshes.
  if (!_inner) {
    _inner = getListContainer()->add<NineSlice>("#guild_bj_1.png", area);
    _inner->setAnchor({0, 0});
  }
  _inner->setSize(area);
  tabControlOnClick(_tabIdx);
  // The tab menu counts from one and _tabIdx from zero, so tab 0 selects item 1.
  getTabMenu()->setItemSelectedByIndex(_tabIdx + 1);
}

// The same number can mean different pages: tab 1 is the guild list for a member and the founding
// form for a player without a guild. Numbers outside 0 to 2 are pulled to the nearest end, so 5
// gives the search page.
GuildView::Content GuildView::contentOf(int tab) const {
  static constexpr Content kWith[] = {Content::MyGuild, Content::GuildList, Content::Search};
  static constexpr Content kWithout[] = {Content::GuildList, Content::Create, Content::Search};
  const int index = std::clamp(tab, 0, 2);
  return _hasJoinedGuild ? kWith[index] : kWithout[index];
}

bool GuildView::tabControlOnClick(int index) {
  _tabIdx = index;
  if (_content) _content->removeFromParent();
  // Cleared by hand because showGuildList may return without making a page.
  _content = nullptr;
  Node& list = *getListContainer();
  const Size area = getCanvasContentSize();
  switch (contentOf(index)) {
    case Content::GuildList: showGuildList(); break;
    case Content::MyGuild: _content = list.add<GuildMyGuildView>(area); break;
    case Content::Create: {
      auto* form = list.add<GuildCreateView>();
      form->setPosition(area.center() - form->size().center());
      _content = form;
      break;
    }
    case Content::Search: {
      auto* search = list.add<GuildSearchView>();
      search->setPosition(area.center() - search->size().center());
      _content = search;
      break;
    }
  }
  return true;
}

void GuildView::showGuildList() {
  auto& guilds = Guild::Instance().getGuildList();
  // With no guilds known the page stays blank until a later refresh builds it again.
  if (guilds.empty()) return;
  // Sorts the model's own list in place, as guilds is a reference; the copy for the table is taken
  // afterwards, so row order and rank agree.
  GuildRules::sortGuilds(guilds);
  const Size area = getCanvasContentSize();
  auto* holder = getListContainer()->add<Node>();
  holder->setSize(area);
  _content = holder;
  auto* table = holder->add<TableView>(Size(area.width - kListLeft, area.height));
  table->setPosition(kListLeft, 0);
  table->setName("guildList");
  // The rows keep the guilds they show: the list may be replaced under them by the next reply.
  auto shown = std::make_shared<GuildList>(guilds);
  table->setSource(this, {.count = [shown] { return static_cast<int>(shown->size()); },
                          .cellSize = {GuildItemView::kWidth, GuildItemView::kHeight},
                          .fill =
                              [shown](TableCell& cell, int index) {
                                // A cell gets its row once and is refilled when the table reuses
                                // it, which is why the cast below can count on a GuildItemView as
                                // first child.
                                if (cell.children().empty()) cell.add<GuildItemView>();
                                auto& row = static_cast<GuildItemView&>(*cell.children().front());
                                // Ranks start at one: the row at index 0 shows 1.
                                row.setIndex(index + 1);
                                row.setData((*shown)[index]);
                              }});
  table->setTouchPriority(getBaseTouchPriority());
}

void GuildView::onCloseHandler() {
  _playSnd(SFX_CLICK_BACK);
  // Leaves the scene before the navigator moves on, and nothing after this line uses the view's
  // own members.
  removeFromParent();
  navigator().goBack();
}

}  // namespace client
