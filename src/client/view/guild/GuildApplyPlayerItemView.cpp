/*
 * Fills one row of the applicants' list from a member record and sends the player's answer to the
 * server. Both buttons end in the same request and differ only in the verdict they pass. When the
 * request's callback runs, the row asks the table that holds it to reload.
 */
#include "client/view/guild/GuildApplyPlayerItemView.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/guild/Guild.h"
#include "client/view/component/card/RoleHeadView.h"
#include "client/view/guild/GuildProposersView.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadScale = 0.7f;
// As the list popup's own layer: made later, they go first.
constexpr int kButtonPriority = -256;

}  // namespace

GuildApplyPlayerItemView::GuildApplyPlayerItemView(std::shared_ptr<GuildMember> applicant,
                                                   GuildProposersView& table)
    : BaseView("GuildApplyPlayerItemView"), _applicant(std::move(applicant)), _delegate(&table) {
  setSize({kWidth, kHeight});
  Node* head = nullptr;
  Label* name = nullptr;
  Button *permit = nullptr, *reject = nullptr;
  // The binding ties the layout's nodes to the local pointers. They are null until the load below
  // has run, so the head, the name and the buttons may be used only after it.
  LayoutBinding binding(*this);
  binding.outlet("node_head", head)
      .outlet("label_name", name)
      .outlet("btn_permit", permit)
      .outlet("btn_reject", reject)
      .on("permitHandler", this, &GuildApplyPlayerItemView::permitHandler)
      .on("rejectHandler", this, &GuildApplyPlayerItemView::rejectHandler);
  addChild(Layouts::Instance().load("GuildApplyPlayerItemView.ccbi", binding.requireEveryOutlet()));
  permit->setTouchPriority(kButtonPriority);
  reject->setTouchPriority(kButtonPriority);
  // A level 12 applicant called Ann reads "LV.12 Ann".
  name->setText("LV." + std::to_string(_applicant->getLevel()) + " " + _applicant->getName());
  head->add<RoleHeadView>(_applicant.get())->setScale(kHeadScale);
}

void GuildApplyPlayerItemView::permitHandler() { answer(GuildConfig::kAccept); }
void GuildApplyPlayerItemView::rejectHandler() { answer(GuildConfig::kReject); }

void GuildApplyPlayerItemView::answer(int verdict) {
  _playSnd(SFX_CLICK);
  // The table is the row's owner: the row itself goes with the reload.
  Guild::Instance().reqGuildChangeMemberC2S(_applicant->getId(), GuildConfig::Action::Apply, verdict,
                                            {this, [this] { updateView(); }});
}

void GuildApplyPlayerItemView::updateView() {
  // The pointer is weak, so a table that is gone by the time the callback runs gives null and
  // nothing is reloaded.
  if (auto* table = _delegate.get()) table->reload();
}

}  // namespace client
