#pragma once

#include "client/view/system/SystemSettingsListItem.h"

namespace client {

// The list of settings, for the system screen's canvas.
class SystemSettingsView : public BaseView {
public:
  SystemSettingsView(SystemView& screen, std::vector<SettingsRow> rows);

  static std::vector<SettingsRow> rowsOfThisBuild();

private:
  std::vector<SettingsRow> _listArray;
};

}  // namespace client
