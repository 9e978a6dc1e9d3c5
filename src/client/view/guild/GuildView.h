#pragma once

#include "client/model/guild/GuildListener.h"
#include "client/view/component/popup/PopModule.h"

namespace engine {
class NineSlice;
}

namespace client {

// The guild hall: the framed popup that stands in for the screen, with three tabs that depend on whether the
// player belongs to a guild. Every refresh of the guild model builds the shown tab anew.
class GuildView : public PopModule, public GuildListener {
public:
  static constexpr engine::Size kSize{615, 880};

  explicit GuildView(bool hasJoinedGuild);

  // Without a tab, the shown one is built again.
  void updateView(std::optional<int> tab) override;
  bool tabControlOnClick(int index) override;
  void onCloseHandler() override;

  bool hasJoinedGuild() const { return _hasJoinedGuild; }
  int shownTab() const { return _tabIdx; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  enum class Content { MyGuild, GuildList, Create, Search };

  Content contentOf(int tab) const;
  void showGuildList();

  bool _hasJoinedGuild;
  bool _isBuilt = false;
  int _tabIdx = 0;
  engine::NineSlice* _inner = nullptr;
  base::Weak<engine::Node> _content;
};

}  // namespace client
