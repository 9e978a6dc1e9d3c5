#pragma once

#include "client/model/guild/GuildMember.h"
#include "client/view/component/BaseView.h"

namespace client {

// One member of the own guild: head, level and name, job, contribution and when the member was last seen.
class GuildMemberItemView : public BaseView {
public:
  static constexpr float kWidth = 535;
  static constexpr float kHeight = 100;

  explicit GuildMemberItemView(std::shared_ptr<GuildMember> member);

  void setData(std::shared_ptr<GuildMember> member);
  const std::shared_ptr<GuildMember>& getData() const { return _member; }
  void updateView();

private:
  std::shared_ptr<GuildMember> _member;
  engine::Node* _layout = nullptr;
};

}  // namespace client
