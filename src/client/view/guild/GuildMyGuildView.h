#pragma once

#include "client/model/guild/GuildBase.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Label;
class TableView;
}  // namespace engine

namespace client {

// The first tab of a member's hall: the guild's card and its members, and the ways to donate, to manage it,
// to its stages and to its store. It is built anew at every refresh of the hall.
class GuildMyGuildView : public BaseView {
public:
  explicit GuildMyGuildView(engine::Size area);

  void buildTableView();
  void editGuildHandler();
  void openDonateHandler();
  void openStageViewHandler();
  void openShopViewHandler();

private:
  std::shared_ptr<GuildBase> _guild;
  // The members as sorted when the view was made.
  std::shared_ptr<GuildBase::Members> _members;
  engine::Node* _memberArea = nullptr;
  engine::TableView* tableView = nullptr;
};

}  // namespace client
