/*
 * Lets a new player type a nickname or take a suggested one, and has the server bind it.
 * confirmBtnCallBack turns away blank and overlong names locally before it sends the request. The
 * answer reaches onBindResult through a signal, and there the player either moves on through enter
 * or gets a toast and can try again.
 */
#include "client/view/intro/CreatePlayerNameView.h"

#include "base/NameKey.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/intro/Intro.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/intro/CreateRoleView.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/EditBox.h"
#include "protocol/login.pb.h"

namespace client {
using namespace engine;
using Reply = proto::BindGameNickNameResult;
namespace {

// Weights are in tenths of a small letter.
constexpr int kMaxWeight = 100;
constexpr int kWideWeight = 20;
constexpr int kCapitalWeight = 12;
constexpr int kPlainWeight = 10;
constexpr size_t kWideBytes = 3;

// Adds up the width of a name. A byte of 0x80 or more counts as the start of a wide character and
// skips three bytes; others count singly. "Anna" weighs 12 + 3 * 10 = 42.
int weightOf(std::string_view name) {
  int weight = 0;
  for (size_t at = 0; at < name.size();) {
    const bool isWide = static_cast<unsigned char>(name[at]) >= 0x80;
    weight += isWide ? kWideWeight : 'A' <= name[at] && name[at] <= 'Z' ? kCapitalWeight : kPlainWeight;
    at += isWide ? kWideBytes : 1;
  }
  return weight;
}

void toast(const std::string& text) { prompts().toast(text, Prompts::Place::Low); }

void enter() {
  // A player with the card gift flag set goes straight home; the others get the role creation view
  // on top of the running scene.
  if (player().getCardGiftFlag() > 0) {
    navigator().go(route::Home{});
  } else {
    runningScene().addChildView(make<CreateRoleView>());
  }
}

}  // namespace

CreatePlayerNameView::CreatePlayerNameView() : BaseView("CreatePlayerNameView") {
  LayoutBinding binding(*this, "CreatePlayNameCCB");
  binding.outlet("nameInputBg", _fieldUserName)
      .on("confirmBtnCallBack", this, &CreatePlayerNameView::confirmBtnCallBack)
      .on("diceBtnCallBack", [] { intro().suggestName(); });
  Layout& layout = *addChild(Layouts::Instance().load("CreatePlayerNameView.ccbi", binding));
  // Both listeners come before the first suggestName below, whose answer fills the field.
  listen(intro().nameSuggested(), &CreatePlayerNameView::onRandomName);
  listen(intro().nicknameBound(), &CreatePlayerNameView::onBindResult);

  // In Japanese the dice is hidden and no name is suggested, so the field waits for typing.
  const bool suggestsNames = Localization::getLanguageType() != LanguageType::JPN;
  layout.get("diceBtn").setVisible(suggestsNames);
  if (suggestsNames) intro().suggestName();
}

void CreatePlayerNameView::confirmBtnCallBack() {
  const std::string name = _fieldUserName->text();
  // Invisible characters alone make no name.
  if (!base::showsAnything(name)) return toast(_tr("empty_name"));
  // Exactly 100 still passes: ten small letters or five wide characters fit, while nine capitals
  // weigh 108 and do not.
  if (weightOf(name) > kMaxWeight) return toast(_tr("name_too_long"));
  // Passing these checks is not enough, as the server may still refuse the name, for instance when
  // another player has it.
  intro().bindNickname(name);
}

void CreatePlayerNameView::onRandomName(const proto::PlayerQueryRndNameS2C& reply) {
  // A suggestion replaces whatever is in the field, typed text included.
  _fieldUserName->setText(reply.name());
}

void CreatePlayerNameView::onBindResult(const Reply& reply) {
  switch (reply.state()) {
    case Reply::Ok: return enter();
    // A name that is bound already: the answer to the first bind may have been lost with a dropped line, and
    // the login since has brought the name, so the player goes on with it.
    case Reply::NoRightToChangeNickName:
      if (!player().getName().empty()) enter();
      return;
    case Reply::NameHasErrorCode:
    case Reply::NameNotValid: return toast(_tr("invalid_name"));
    case Reply::NameIsTooLong: return toast(_tr("name_too_long"));
    case Reply::NameIsTooShort: return toast(_tr("name_too_shot"));
    case Reply::NameConflictWithOther: return toast(_tr("is_same_name"));
    // Covers every state not listed above, so no other refusal goes by silently.
    default: return toast(_tr("system error"));
  }
}

}  // namespace client
