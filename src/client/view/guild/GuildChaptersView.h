#pragma once

#include "client/view/component/popup/PopModule.h"

namespace engine {
class TableView;
}

namespace client {

class GuildStagesController;

// The guild chapters in a framed list, one row each. While it shows, every change of the guild redraws it.
class GuildChaptersView : public PopModule, public WithDelegate<GuildStagesController> {
public:
  explicit GuildChaptersView(base::Weak<GuildStagesController> controller);

  void updateView();
  void redrawRows();
  void onCloseHandler() override;

protected:
  void onEnter() override;

private:
  engine::TableView* _table = nullptr;
};

}  // namespace client
