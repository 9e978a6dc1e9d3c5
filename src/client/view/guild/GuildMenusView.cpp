/*
 * Builds a column of buttons, either for running the guild or for acting on one member, and
 * carries out the one that is tapped. The constructor picks the entries by kind and hands them to
 * buildTableView, whose table reads them from _entries. Rights are decided while the entries are
 * made, from the player's own member record and GuildRules, so a later change of rank does not
 * alter an open menu. Changes to a member and leaving the guild go through a confirming popup
 * before a request is sent.
 */
#include "client/view/guild/GuildMenusView.h"

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/SoundManager.h"
#include "client/model/friend/FriendData.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildRules.h"
#include "client/model/player/Player.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guild/GuildNoticeSettingsView.h"
#include "client/view/guild/GuildProposersView.h"
#include "client/view/guild/GuildSettingsView.h"
#include "client/view/mail/MailPopup.h"
#include "config/guild.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/Menu.h"
#include "engine/widget/TableView.h"
#include "protocol/home.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kCell{535, 100};
constexpr char kMemberTitle[] = "#guild_chengyuanpeizhi.png";

}  // namespace

GuildMenusView::GuildMenusView(Kind kind, std::shared_ptr<GuildMember> member)
    : ModalPopup("GuildMenusView", kPriority), _kind(kind), _data(std::move(member)) {
  // Only its close button closes it.
  Sprite* title = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("node_list", _listArea)
      .outlet("sprite_title", title)
      .on("closeHandler", this, &GuildMenusView::closeHandler);
  // The outlets, title among them, are filled by this call, so nothing may use them earlier.
  loadLayout(binding, "board");
  // Management keeps the title picture that the layout comes with.
  if (kind == Kind::Member) title->setFrame(kMemberTitle);
  listen(Guild::Instance().ownGuildLost(), [this] { close(); });
  buildTableView(kind == Kind::Management ? managementEntries() : memberEntries());
}

std::vector<GuildMenusView::Entry> GuildMenusView::managementEntries() {
  const auto viewer = Guild::Instance().getSelfMember();
  // The viewer may be null here, and the check takes a raw pointer for that reason. Past this line
  // the code dereferences viewer freely. Someone who does not manage the guild gets an empty menu.
  if (!Guild::getIsManagerByMember(viewer.get())) return {};
  std::vector<Entry> entries = {
      {"btn_applications", "#guild_btn_ruhuishenqing.png", "#guild_btn_ruhuishenqing_1.png",
       [] { runningScene().addChildView(make<GuildProposersView>()); }},
      {"btn_notice", "#guild_btn_xiugaigonggao.png", "#guild_btn_xiugaigonggao_1.png",
       [] { ModalPopup::open<GuildNoticeSettingsView>(); }},
      {"btn_settings", "#guild_btn_gonghuishezhi.png", "#guild_btn_gonghuishezhi_1.png",
       [] { ModalPopup::open<GuildSettingsView>(); }}};
  // Mail to all members has a rule of its own, so not everyone who passes the manager check need
  // see this button.
  if (GuildRules::canMailAll(*viewer)) {
    entries.push_back(
        {"btn_mail_all", "#guild_btn_quanyuanyoujian.png", "#guild_btn_quanyuanyoujian_1.png", [] {
           // The mail popup is given this menu's priority in place of its default.
           ModalPopup::open<MailPopup>(MailPopup::Kind::Writing, nullptr, kPriority)
               .showGuildWriteView(_tr("all_guild_members"));
         }});
  }
  return entries;
}

std::vector<GuildMenusView::Entry> GuildMenusView::memberEntries() {
  using Action = GuildRules::MemberAction;
  using GuildConfig::MemberType;
  const auto viewer = Guild::Instance().getSelfMember();
  // The entries below read _data, as do confirmChange and showMemberInfo when tapped, so without a
  // member there can be no entries.
  if (!_data) return {};
  // Fallback for a player with no member record: only the look at the profile is offered. With a
  // record, the rules replace this list completely.
  std::vector<Action> actions = {Action::Info};
  if (viewer) actions = GuildRules::actionsOn(*viewer, *_data);
  // Copied into the closures, so the question names the member as it was when the menu was built.
  const std::string name = _data->getName();
  std::vector<Entry> entries;
  // The buttons stand in the order in which the rules list the actions.
  for (const Action action : actions) {
    switch (action) {
      case Action::Info:
        entries.push_back({"btn_member_info", "#guild_btn_chengyuanxinxi.png",
                           "#guild_btn_chengyuanxinxi_1.png", [this] { showMemberInfo(); }});
        break;
      // Appointing, dismissing and handing over are the same Change request and differ only in the
      // rank they pass as its argument.
      case Action::AppointViceChairman:
        entries.push_back({"btn_appoint", "#guild_btn_renmingfuhuizhang.png",
                           "#guild_btn_renmingfuhuizhang_1.png", [this, name] {
                             confirmChange(_tr("make_sure_change%{name}to_vice_chairman", {{"name", name}}),
                                           GuildConfig::Action::Change,
                                           static_cast<int>(MemberType::ViceChairman));
                           }});
        break;
      case Action::Kick:
        entries.push_back(
            {"btn_kick", "#guild_btn_tichugonghui.png", "#guild_btn_tichugonghui_1.png", [this, name] {
               // Kick has no rank to pass, so its argument is 0.
               confirmChange(_tr("make_sure_move_out%{name}", {{"name", name}}), GuildConfig::Action::Kick,
                             0);
             }});
        break;
      case Action::Dismiss:
        entries.push_back({"btn_dismiss", "#guild_btn_jiechufuhuizhang.png",
                           "#guild_btn_jiechufuhuizhang_1.png", [this, name] {
                             confirmChange(_tr("make_sure_change%{name}to_normal", {{"name", name}}),
                                           GuildConfig::Action::Change, static_cast<int>(MemberType::Normal));
                           }});
        break;
      case Action::HandOver:
        entries.push_back(
            {"btn_hand_over", "#guild_zhuanranghuizhang_1.png", "#guild_zhuanranghuizhang.png", [this, name] {
               confirmChange(_tr("make_sure_change%{name}to_chairman", {{"name", name}}),
                             GuildConfig::Action::Change, static_cast<int>(MemberType::Chairman));
             }});
        break;
      case Action::Quit:
        entries.push_back({"btn_exit_guild", "#guild_btn_exit_guild.png", "#guild_btn_exit_guild1.png",
                           [this] { confirmQuit(); }});
        break;
    }
  }
  return entries;
}

// Can be called again with other entries: the old table is removed and a new one takes the full
// list area. _entries is set first because the new table's callbacks read it.
void GuildMenusView::buildTableView(std::vector<Entry> entries) {
  _entries = std::move(entries);
  _listArea->removeAllChildren();
  tableView = _listArea->add<TableView>(_listArea->size());
  tableView->setSource(this, {.count = [this] { return static_cast<int>(_entries.size()); },
                              .cellSize = kCell,
                              .fill =
                                  [this](TableCell& cell, int index) {
                                    cell.removeAllChildren();
                                    const Entry& entry = _entries[index];
                                    // The pressed picture serves for the second and the third
                                    // state alike.
                                    auto [menu, button] = UIHelper::ccMenuWithSprite(
                                        {entry.normal, entry.pressed, entry.pressed},
                                        {this, [this, index] {
                                           _playSnd(SFX_CLICK);
                                           // The guild may be gone by the time of the tap; then
                                           // the menu closes and the action is not run.
                                           if (!Guild::Instance().getSelfGuildBase()) return close();
                                           // A copy: the action may rebuild the entries.
                                           const auto action = _entries.at(index).action;
                                           action();
                                         }});
                                    button->setName(entry.name);
                                    button->setPosition(cell.size().center());
                                    // Same priority as the table itself, set here because each
                                    // fill makes a new menu.
                                    cell.addChild(menu)->setTouchPriority(kPriority);
                                  }});
  tableView->setTouchPriority(kPriority);
}

void GuildMenusView::confirmChange(const std::string& question, GuildConfig::Action action, int args) {
  // The id is taken now and travels by value, so the answer to the question acts on this member
  // without reading _data again.
  const int64_t target = _data->getPlayerId();
  runningScene().addChildView(
      PopupView::createTextPopup(question, {this, [this, target, action, args] {
                                              Guild::Instance().reqGuildChangeMemberC2S(target, action, args);
                                              // Closes right after sending, without waiting for a
                                              // result; confirmQuit differs in this.
                                              close();
                                            }}));
}

void GuildMenusView::confirmQuit() {
  // The waiting time before a new application comes from row 1 of the guild config and is put into
  // the question as it stands there.
  const std::string question =
      _tr("make_sure_exit_guild%{time}", {{"time", std::to_string(AllConfig::guild().at(1).reapply_time())}});
  runningScene().addChildView(
      PopupView::createTextPopup(question, {this, [this] {
                                              // close() is handed to the request as its callback,
                                              // so sending alone does not close the menu.
                                              Guild::Instance().reqGuildQuitC2S({this, [this] { close(); }});
                                            }}));
}

// A failed look-up has no profile to show.
void GuildMenusView::showMemberInfo() {
  player().reqQueryPlayerShowC2S(
      _data->getPlayerId(),
      {this, [](const proto::QueryPlayerShowResultS2C& reply) {
         if (!reply.result()) return;
         const FriendData profile(reply);
         // The popup goes to the running scene and not into this menu, which stays open beneath
         // it.
         runningScene().addChildView(PopupView::createFriendInfoPopup(&profile, {}, true));
       }});
}

}  // namespace client
