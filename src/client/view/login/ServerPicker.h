#pragma once

#include "base/Owner.h"

namespace engine {
class Layout;
class LayoutBinding;
class TableCell;
}  // namespace engine

namespace client {

struct ServerEntry;

// The login screen's line with the chosen server, and the list from which another is chosen.
class ServerPicker : public base::Owner {
public:
  void addCallbacks(engine::LayoutBinding& binding);
  void init(engine::Layout& layout);

private:
  void setSelectedServer(const ServerEntry& server);
  void showServerList();
  static void fill(engine::TableCell& cell, int index);

  engine::Layout* _layout = nullptr;
};

}  // namespace client
