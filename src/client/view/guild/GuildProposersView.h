#pragma once

#include "client/model/guild/GuildBase.h"
#include "client/view/component/popup/PopModule.h"

namespace engine {
class TableView;
}

namespace client {

// Those who ask to join the own guild, in the order they asked, each with a permit and a reject button. It
// keeps the applicant list of the guild it opened on, which the model shrinks at each answer.
class GuildProposersView : public PopModule {
public:
  static constexpr engine::Size kSize{615, 790};

  GuildProposersView();

  void buildList();
  // Counts the list again.
  void reload();
  int shownCount() const;

protected:
  void onEnter() override;

private:
  const GuildBase::Members* applicants() const;

  engine::TableView* _table = nullptr;
};

}  // namespace client
