#pragma once

#include "base/Owner.h"

namespace engine {
class Layout;
class TableCell;
}  // namespace engine

namespace client {

class ccbRegisterPkg;
struct ServerEntry;

// The login screen's line with the chosen server, and the list from which another is chosen.
class ServerPicker : public base::Owner {
public:
  void addCallbacks(ccbRegisterPkg& pkg);
  void init(engine::Layout& layout);

private:
  void setSelectedServer(const ServerEntry& server);
  void showServerList();
  static void fill(engine::TableCell& cell, int index);

  engine::Layout* _layout = nullptr;
};

}  // namespace client
