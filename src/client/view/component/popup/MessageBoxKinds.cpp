/*
 * Defines the ready-made dialogs: each function fills in a Design with its title, content and
 * look, and present turns that into a dialog on stage. The callers' members and events are moved
 * through to the dialog, and the returned reference is to a node that its parent now holds.
 */
#include "client/view/component/popup/MessageBox.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr int kFastBuyPriority = -999;
constexpr char kNoticeTitle[] = "#common_tishi.png";
constexpr char kFinishTitle[] = "#talent_tianfu_lijiwancheng.png";
// A board without a middle, through which the content behind it shows.
constexpr char kOpenBoard[] = "#talent_messagebox_borad_2.png";

enum class Confirm { Ok, Upgrade };

// The order matters: the buttons are chosen and the members filled before show, so the dialog
// enters complete, and the pop-in flag given to initData is already set when onEnter reads it.
MessageBox& present(const MessageBox::Design& design, Confirm confirm, MessageBox::Members members,
                    MessageBox::Events events, Node* parent) {
  const auto dialog = make<MessageBox>(design, std::move(events));
  // The constructor gave the priority to the touch area alone; the widgets inside need moving too
  // when it is not the default.
  if (design.priority != MessageBox::kDefaultPriority) setTouchPriorityWithin(*dialog, design.priority);
  dialog->setIsOKButton(confirm == Confirm::Ok);
  dialog->initData(std::move(members), true);
  dialog->show(parent);
  return *dialog;
}

}  // namespace

MessageBox& MessageBox::showTalentUpgrade(Members members, Events events, Node* parent) {
  const Design design{.title = {"#talent_tianfu_shengjitianfu.png"}, .content = {"TalentUpgrade.ccbi"}};
  return present(design, Confirm::Upgrade, std::move(members), std::move(events), parent);
}

MessageBox& MessageBox::showTalentBankUpgrade(Members members, Events events, Node* parent) {
  const Design design{.title = {"#talent_tianfu_tishengkucun.png"}, .content = {"TalentStockadd.ccbi"}};
  return present(design, Confirm::Upgrade, std::move(members), std::move(events), parent);
}

MessageBox& MessageBox::showTalentBankFinishRightNow(Members members, Events events, Node* parent) {
  // The open board goes with isBack: the content lies behind the board and shows through its
  // middle.
  const Design design{.title = {kFinishTitle},
                      .content = {"TalentComplete.ccbi"},
                      .boardPicture = kOpenBoard,
                      .isBack = true};
  return present(design, Confirm::Ok, std::move(members), std::move(events), parent);
}

MessageBox& MessageBox::showTalentFinishRightNow(Members members, Events events, Node* parent) {
  const Design design{.title = {kFinishTitle}, .content = {"TalentAccelerate.ccbi"}};
  return present(design, Confirm::Ok, std::move(members), std::move(events), parent);
}

MessageBox& MessageBox::showCommonFastBuy(Members members, Events events, Node* parent) {
  // The buttons piece holds an empty node on purpose. It is not null, so it replaces the frame's
  // buttons with nothing, whereas an empty piece would have kept them.
  const Design design{.title = {kNoticeTitle},
                      .content = {"CommonFastBuy.ccbi"},
                      .buttons = {.node = make<Node>()},
                      .priority = kFastBuyPriority};
  return present(design, Confirm::Ok, std::move(members), std::move(events), parent);
}

MessageBox& MessageBox::showPannel1(NodePtr content, Events events, int priority, Node* parent) {
  const Design design{.title = {kNoticeTitle},
                      .content = {.node = std::move(content)},
                      .boardPicture = kOpenBoard,
                      .isBack = true,
                      .priority = priority};
  // No members are passed, so initData has nothing to fill here and serves to switch the pop-in
  // on.
  return present(design, Confirm::Ok, {}, std::move(events), parent);
}

}  // namespace client
