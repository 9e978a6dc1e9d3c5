#pragma once

#include <functional>

#include "client/model/guild/GuildMember.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class TableView;
}

namespace client {

// The management menu of a chairman or vice chairman, and the menu of one member, as a column of picture
// buttons. It closes when the player's own guild goes, since all it offers acts on that guild.
class GuildMenusView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -256;
  static constexpr bool kClosesOnTapBeside = false;
  enum class Kind { Management = 0, Member = 1 };

  struct Entry {
    std::string name;  // Of its button, for the journeys.
    std::string normal;
    std::string pressed;
    std::function<void()> action;
  };

  explicit GuildMenusView(Kind kind, std::shared_ptr<GuildMember> member = nullptr);

  void buildTableView(std::vector<Entry> entries);
  void closeHandler() { close(); }
  const std::vector<Entry>& entries() const { return _entries; }

private:
  std::vector<Entry> managementEntries();
  std::vector<Entry> memberEntries();
  // Asks before the change, and closes the menu once it is sent.
  void confirmChange(const std::string& question, GuildConfig::Action action, int args);
  void showMemberInfo();
  void confirmQuit();

  Kind _kind;
  std::shared_ptr<GuildMember> _data;
  std::vector<Entry> _entries;
  engine::Node* _listArea = nullptr;
  engine::TableView* tableView = nullptr;
};

}  // namespace client
