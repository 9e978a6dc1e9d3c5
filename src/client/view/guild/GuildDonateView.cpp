/*
 * Lets a member pick one of three donations and sends the pick to the server. Choices are numbered
 * from 1, as in the donation config, and _selectedIdx carries the current one from the first draw
 * to the request. Picking only moves the mark and rewrites the gains; denoteHandler checks
 * membership, the right to donate and the player's funds before it asks for anything. The window
 * also closes when Guild signals that the player's own guild is lost.
 */
#include "client/view/guild/GuildDonateView.h"

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/model/guild/GuildMember.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "config/guild.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kCoinChoice = 1;

std::string plus(int64_t value) { return "+" + std::to_string(value); }

}  // namespace

GuildDonateView::GuildDonateView() : ModalPopup("GuildDonateView", kPriority) {
  Label* have = nullptr;
  LayoutBinding binding(*this);
  binding.outlets("sprite_mark{i}", _marks)
      .outlets("label_choice{i}", _choices)
      .outlet("label_have", have)
      .outlet("label_coin", _coin)
      .outlet("label_money", _money)
      .outlet("label_exp", _exp)
      .outlet("label_point", _point)
      .outlet("label_guild_coin", _guildCoin)
      .outlet("label_guild_money", _guildMoney)
      .on("denoteCoinHandler", this, &GuildDonateView::denoteCoinHandler)
      .on("denoteMoney1Handler", this, &GuildDonateView::denoteMoney1Handler)
      .on("denoteMoney2Handler", this, &GuildDonateView::denoteMoney2Handler)
      .on("denoteHandler", this, &GuildDonateView::denoteHandler)
      .on("onCloseHandler", this, &GuildDonateView::onCloseHandler);
  loadLayout(binding, "board");
  have->setText(_tr("current_have") + ":");
  for (int choice = 1; choice <= 3; ++choice) {
    // Config rows count from 1 and the label array from 0, so choice 3 fills _choices[2]. Only the
    // first choice is priced in coin.
    const int price = AllConfig::guild_donate().at(choice).currency();
    _choices[choice - 1]->setText(
        _tr(choice == kCoinChoice ? "donate_%{count}_coin" : "donate_%{count}_money",
            {{"count", std::to_string(price)}}));
  }
  listen(Guild::Instance().ownGuildLost(), [this] { close(); });
  selectButtonByIdx(1);
  updateView();
}

void GuildDonateView::updateView() {
  _coin->setText(std::to_string(player().getCoin()));
  _money->setText(std::to_string(player().getMoney()));
  selectButtonByIdx(_selectedIdx);
}

void GuildDonateView::selectButtonByIdx(int choice) {
  // Any other number is ignored, and the former choice keeps its mark.
  if (choice < 1 || choice > 3) return;
  _selectedIdx = choice;
  // Shows one mark and hides the other two: choice 2 lights index 1.
  for (int index = 0; index < 3; ++index) _marks[index]->setVisible(index + 1 == choice);
  const auto& gift = AllConfig::guild_donate().at(choice);
  _exp->setText(plus(gift.exp()));
  _point->setText(plus(gift.point()));
  _guildCoin->setText(plus(gift.coin()));
  _guildMoney->setText(plus(gift.money()));
}

void GuildDonateView::denoteHandler() {
  _playSnd(SFX_CLICK);
  const auto self = Guild::Instance().getSelfMember();
  // Without a member record there is nobody to donate for, and self is dereferenced just below.
  if (!self) return close();
  if (!self->canDonate()) return prompts().toast(_tr("NEED_JOIN_TIME"));
  const int64_t price = AllConfig::guild_donate().at(_selectedIdx).currency();
  // Choice 1 is weighed against coin, and choices 2 and 3 against money. A balance equal to the
  // price is enough.
  if (_selectedIdx == kCoinChoice) {
    if (price > player().getCoin()) return prompts().toast(_tr("not enough coin"));
  } else if (price > player().getMoney()) {
    return gameData().notifyForPoorMoney();
  }
  // Closing hangs on the callback, so the window stays up while the request is under way.
  Guild::Instance().reqGuildDonateC2S(_selectedIdx, {this, [this] { close(); }});
}

}  // namespace client
