/*
 * Shows the form for founding a guild and sends the request once the input passes the local
 * checks. The price and its icon come from row 1 of the guild config, and the create handler reads
 * the same row again to test the player's funds. The chosen flag is not kept here: it is the
 * temporary flag id in Guild, which the flag picker writes before it calls updateView to redraw
 * the preview.
 */
#include "client/view/guild/GuildCreateView.h"

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/guild/Guild.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/guild/GuildFlagIcon.h"
#include "client/view/guild/GuildItemView.h"
#include "config/guild.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFlagScale = 0.8f;
constexpr int kPaidInCoin = 1;
constexpr int kPaidInMoney = 2;
// The notice that a new guild starts with: one blank, not an empty text.
constexpr char kFirstNotice[] = " ";

}  // namespace

GuildCreateView::GuildCreateView() : BaseView("GuildCreateView") {
  Button *flag = nullptr, *create = nullptr;
  Sprite* currency = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("edit_name", _name)
      .outlet("label_tip", _tip)
      .outlet("label_price", _price)
      .outlet("sprite_price", currency)
      .outlet("node_flag", _flag)
      .outlet("btn_flag", flag)
      .outlet("btn_create", create)
      .on("changeIconHandler", this, &GuildCreateView::changeIconHandler)
      .on("createGuildHandler", this, &GuildCreateView::createGuildHandler);
  auto& layout = *addChild(Layouts::Instance().load("GuildCreateView.ccbi", binding.requireEveryOutlet()));
  setSize(layout.size());
  // The element type is spelled out because the pointers are of two different classes, from which
  // a bare braced list could not deduce one.
  for (Widget* widget : std::initializer_list<Widget*>{flag, create, _name})
    widget->setTouchPriority(GuildItemView::kButtonPriority);
  _tip->setText({});
  const auto& rules = AllConfig::guild().at(1);
  _price->setText(std::to_string(rules.currency_count()));
  currency->setFrame(rules.currency_type() == kPaidInCoin ? "#guild_coin.png" : "#guild_money.png");
  updateView();
}

void GuildCreateView::updateView() {
  // Each call adds a new icon, so the former one has to go first.
  _flag->removeAllChildren();
  _flag->addChild(makeGuildFlagIcon(Guild::Instance().getTempFlagId(), kFlagScale));
}

void GuildCreateView::changeIconHandler() {
  _playSnd(SFX_CLICK);
  ModalPopup::open<GuildFlagSettingsView>().setDelegate(this);
}

void GuildCreateView::createGuildHandler() {
  _playSnd(SFX_CLICK);
  // Takes away the message of the previous attempt, so that it does not stand beside a name it was
  // not about.
  _tip->setText({});
  const std::string name = _name->text();
  if (name.empty()) return _tip->setText(_tr("input_guild_name"));
  if (!Guild::isRightLength(name, GuildConfig::kMaxNameWidth))
    return _tip->setText(_tr("guild_name_too_long"));
  const auto& rules = AllConfig::guild().at(1);
  // Only the currency that the rules name is compared. Having exactly the price is enough: at a
  // price of 100, a player with 100 passes and one with 99 is stopped before the request.
  if (rules.currency_type() == kPaidInMoney && player().getMoney() < rules.currency_count())
    return gameData().notifyForPoorMoney();
  if (rules.currency_type() == kPaidInCoin && player().getCoin() < rules.currency_count())
    return _tip->setText(_tr("not enough coin"));
  Guild::Instance().reqGuildCreateC2S(name, Guild::Instance().getTempFlagId(), kFirstNotice);
}

}  // namespace client
