/*
 * Lays out the player's own guild with its card, member list and buttons, and leads from there to
 * the menus, donation, stages and shop. The constructor does the work in a fixed order: load the
 * layout, fit it to the given area, build the member table, then fill in the texts. The card is
 * written only once and nothing here listens for changes, so newer values need a new view. A tap
 * on a member row opens the member menu for the member that row holds.
 */
#include "client/view/guild/GuildMyGuildView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/guild/GuildRules.h"
#include "client/view/guild/GuildDonateView.h"
#include "client/view/guild/GuildFlagIcon.h"
#include "client/view/guild/GuildItemView.h"
#include "client/view/guild/GuildMemberItemView.h"
#include "client/view/guild/GuildMenusView.h"
#include "client/view/store/PopShopListOpener.h"
#include "config/guild.pb.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Menu.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFlagScale = 0.75f;
// Lower than the -256 of the guild menus and the hall's -240; a lower number is served first.
constexpr int kStorePriority = -300;

}  // namespace

GuildMyGuildView::GuildMyGuildView(Size area)
    : BaseView("GuildMyGuildView"), _guild(Guild::Instance().getSelfGuildBase()) {
  setSize(area);
  Node* flag = nullptr;
  Menu* editMenu = nullptr;
  Label *name = nullptr, *id = nullptr, *level = nullptr, *members = nullptr, *notice = nullptr;
  Label *money = nullptr, *exp = nullptr;
  Button *donate = nullptr, *stages = nullptr, *shop = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("node_flag", flag)
      .outlet("label_name", name)
      .outlet("label_id", id)
      .outlet("label_level", level)
      .outlet("label_members", members)
      .outlet("label_notice", notice)
      .outlet("label_money", money)
      .outlet("label_exp", exp)
      .outlet("node_members", _memberArea)
      .outlet("menu_edit", editMenu)
      .outlet("btn_donate", donate)
      .outlet("btn_stages", stages)
      .outlet("btn_shop", shop)
      .on("editGuildHandler", this, &GuildMyGuildView::editGuildHandler)
      .on("openDonateHandler", this, &GuildMyGuildView::openDonateHandler)
      .on("openStageViewHandler", this, &GuildMyGuildView::openStageViewHandler)
      .on("openShopViewHandler", this, &GuildMyGuildView::openShopViewHandler);
  Node* layout = addChild(Layouts::Instance().load("GuildMyGuildView.ccbi", binding.requireEveryOutlet()));
  // Above the ticker's strip the hall may have less room than the layout: the head keeps to the top, and the
  // member list at the foot gives up the rest.
  if (const float shortfall = layout->size().height - area.height; shortfall > 0) {
    // For a layout 800 high in an area of 700, the shortfall is 100: the layout moves down by 100,
    // so its top meets the area's top.
    layout->setPositionY(-shortfall);
    // Moving the list up by the same 100 cancels the layout's shift, so its foot stays inside the
    // area.
    _memberArea->setPositionY(_memberArea->position().y + shortfall);
    // A list 500 high shrinks to 400. The floor of 0 keeps the size from turning negative when the
    // shortfall exceeds the list's height.
    _memberArea->setSize({_memberArea->size().width, std::max(0.f, _memberArea->size().height - shortfall)});
  }
  for (Widget* widget : std::initializer_list<Widget*>{editMenu, donate, stages, shop})
    widget->setTouchPriority(GuildItemView::kButtonPriority);

  // Has to follow the fitting above, since the table takes its size from _memberArea at this
  // moment. It runs before the guild check, so a view without a guild still has an empty table.
  buildTableView();
  if (!_guild) return;
  name->setText(_guild->getName());
  id->setText("ID:" + std::to_string(_guild->getId()));
  level->setText(std::to_string(_guild->getLevel()));
  const auto* levelRow = AllConfig::guild_level().find(_guild->getLevel());
  // A level without a config row shows 0 as the limit, as in 12/0.
  members->setText(fmt::format("{}/{}", _guild->getMembers().size(), levelRow ? levelRow->max_member() : 0));
  notice->setText(_guild->getNotice());
  flag->addChild(makeGuildFlagIcon(_guild->getFlag(), kFlagScale));
  money->setText(std::to_string(_guild->getMoney()));
  // The experience needed stands in the row of the next level: a guild at level 5 with 120 reads
  // row 6 and shows 120/300 if that row asks for 300. With no such row the level is the last, and
  // it shows 120/MAX.
  const auto* next = AllConfig::guild_level().find(_guild->getLevel() + 1);
  exp->setText(next ? fmt::format("{}/{}", _guild->getExp(), next->guild_exp())
                    : fmt::format("{}/MAX", _guild->getExp()));
  const bool manages = Guild::getIsManagerByMember(Guild::Instance().getSelfMember().get());
  editMenu->setVisible(manages);
  // Without the manage button, the other three close up in the middle of their row.
  if (!manages) {
    // Half the distance between two neighbours: with donate at 100 and stages at 200, each of the
    // three moves left by 50.
    const float shift = (stages->position().x - donate->position().x) / 2;
    for (Button* button : {donate, stages, shop}) button->setPositionX(button->position().x - shift);
  }
}

void GuildMyGuildView::buildTableView() {
  _members = std::make_shared<GuildBase::Members>();
  if (_guild) {
    // Sorts the guild's own list, and the copy then takes over that order. The table reads only
    // the copy, so members joining or leaving later cannot shift its rows or put an index out of
    // range.
    GuildRules::sortMembers(_guild->getMembers());
    *_members = _guild->getMembers();
  }
  _memberArea->removeAllChildren();
  tableView = _memberArea->add<TableView>(_memberArea->size());
  tableView->setName("memberList");
  // The callbacks hold the shared pointer themselves, so a table stays with the list it was built
  // for even after _members is replaced.
  tableView->setSource(this, {.count = [members = _members] { return static_cast<int>(members->size()); },
                              .cellSize = {GuildMemberItemView::kWidth, GuildMemberItemView::kHeight},
                              .fill =
                                  [members = _members](TableCell& cell, int index) {
                                    cell.removeAllChildren();
                                    cell.add<GuildMemberItemView>((*members)[index]);
                                  }});
  tableView->setTouchPriority(GuildItemView::kButtonPriority);
  tableView->cellTouched.connect(this, [this](TableCell& cell) {
    if (cell.children().empty()) return;
    // The cast relies on fill, which puts a GuildMemberItemView into the cell as its only child.
    const auto& row = static_cast<const GuildMemberItemView&>(*cell.children().front());
    _playSnd(SFX_CLICK);
    // Takes the member from the row itself, so no index has to be matched to the list.
    ModalPopup::open<GuildMenusView>(GuildMenusView::Kind::Member, row.getData());
  });
}

// The fresh state arrives while the menu is open; its entries act on what the model holds when tapped.
void GuildMyGuildView::editGuildHandler() {
  _playSnd(SFX_CLICK);
  Guild::Instance().reqGuildQueryC2S();
  ModalPopup::open<GuildMenusView>(GuildMenusView::Kind::Management);
}

void GuildMyGuildView::openDonateHandler() {
  _playSnd(SFX_CLICK);
  ModalPopup::open<GuildDonateView>();
}

void GuildMyGuildView::openStageViewHandler() {
  _playSnd(SFX_CLICK);
  navigator().go(route::GuildStages{});
}

void GuildMyGuildView::openShopViewHandler() {
  _playSnd(SFX_CLICK);
  PopShopListOpener().open(ShopCurViewType::GongHui, kStorePriority, false);
}

}  // namespace client
