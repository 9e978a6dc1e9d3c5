#pragma once

#include "client/model/guild/GuildMember.h"
#include "client/view/component/BaseView.h"

namespace client {

class GuildProposersView;

// One applicant: head, level and name, and the buttons that let the applicant in or turn the applicant away.
class GuildApplyPlayerItemView : public BaseView {
public:
  static constexpr float kWidth = 535;
  static constexpr float kHeight = 101;

  GuildApplyPlayerItemView(std::shared_ptr<GuildMember> applicant, GuildProposersView& table);

  void setData(std::shared_ptr<GuildMember> applicant) { _applicant = std::move(applicant); }
  const std::shared_ptr<GuildMember>& getData() const { return _applicant; }
  void permitHandler();
  void rejectHandler();
  // Reloads the table, when the row is still in one.
  void updateView();

private:
  void answer(int verdict);

  std::shared_ptr<GuildMember> _applicant;
  base::Weak<GuildProposersView> _delegate;
};

}  // namespace client
