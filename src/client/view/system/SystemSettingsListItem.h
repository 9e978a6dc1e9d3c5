#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
}

namespace client {

class SystemView;

// No build lists the account row or the customer service.
enum class SettingsRow {
  Account = 1,
  SoundEffects,
  Music,
  GiftCode,
  Announcement,
  CustomerService,
  KeepAwake,
  AgreementFirstHalf,
  AgreementSecondHalf,
};

// One row of the settings: a title, and a switch or a button.
class SystemSettingsListItem : public BaseView, public WithDelegate<SystemView> {
public:
  SystemSettingsListItem(SystemView& screen, SettingsRow type);

private:
  bool isOn() const;
  void showSwitch(bool isOn);
  void flip(bool wantsOn);
  void onClickViewHandler();
  void onExitHandler();

  SettingsRow _type;
  engine::Layout* _layout = nullptr;
};

}  // namespace client
