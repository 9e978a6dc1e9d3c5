/*
 * Shows one guild member as a row, filled anew by updateView each time setData brings a member.
 * The labels are looked up by name in the loaded layout at every update instead of being kept as
 * fields.
 */
#include "client/view/guild/GuildMemberItemView.h"

#include "client/common/TimeAgo.h"
#include "client/framework/Localization.h"
#include "client/view/component/card/RoleHeadView.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadScale = 0.7f;

// A member without a job counts as Normal. The return after the switch catches a number outside
// the four enumerators, which an enum can still hold.
const char* jobKeyOf(std::optional<GuildConfig::MemberType> job) {
  using enum GuildConfig::MemberType;
  switch (job.value_or(Normal)) {
    case Chairman: return "CHAIRMAN";
    case ViceChairman: return "VICE_CHAIRMAN";
    case Elite: return "ELITE";
    case Normal: return "ORDINARY";
  }
  return "ORDINARY";
}

}  // namespace

GuildMemberItemView::GuildMemberItemView(std::shared_ptr<GuildMember> member)
    : BaseView("GuildMemberItemView") {
  setSize({kWidth, kHeight});
  LayoutBinding binding(*this);
  _layout = addChild(Layouts::Instance().load("GuildMemberItemView.ccbi", binding));
  setData(std::move(member));
}

void GuildMemberItemView::setData(std::shared_ptr<GuildMember> member) {
  _member = std::move(member);
  updateView();
}

void GuildMemberItemView::updateView() {
  // A null member leaves the row as it was, with the layout's own texts if none was shown before.
  if (!_member) return;
  auto& layout = static_cast<Layout&>(*_layout);
  layout.get<Label>("label_name")
      .setText("LV." + std::to_string(_member->getLevel()) + " " + _member->getName());
  layout.get<Label>("label_job").setText(_tr(jobKeyOf(_member->getJob())));
  layout.get<Label>("label_point")
      .setText(_tr("contribution_point") + ":" + std::to_string(_member->getPoint()));
  std::string seen;
  const auto logout = _member->getLastLogoutTime();
  // Being online wins over any stored logout time. A missing or zero time gives an empty text,
  // which is still set so that an earlier member's time does not remain.
  if (_member->getIsOnLine()) {
    seen = _tr("last_logout_time") + _tr("current_online");
  } else if (logout && *logout > 0) {
    seen = lastLogoutText(*logout);
  }
  layout.get<Label>("label_logout").setText(seen);
  auto& head = layout.get<Node>("node_head");
  // Without this, each update would stack another head on the last.
  head.removeAllChildren();
  auto* role = head.add<RoleHeadView>(_member.get());
  role->setScale(kHeadScale);
}

}  // namespace client
