#pragma once

#include "client/model/guild/GuildListener.h"
#include "client/view/component/popup/PopModule.h"

namespace engine {
class TableView;
}

namespace client {

class GuildStagesController;

// The guild chapters in a framed list, one row each. While it shows, every change of the guild redraws it.
class GuildChaptersView : public PopModule, public GuildListener, public WithDelegate<GuildStagesController> {
public:
  explicit GuildChaptersView(base::Weak<GuildStagesController> controller);

  void updateView(std::optional<int> tab = {}) override;
  void onCloseHandler() override;

protected:
  void onEnter() override;
  void onExit() override;

private:
  engine::TableView* _table = nullptr;
};

}  // namespace client
