#pragma once

#include <string>
#include <vector>

namespace client {

// The daily reminders of the world boss and the feast, on iPhone and iPad.
class LocalNotices {
public:
  void initNotification2();
  // Hands the reminders to the device.
  void setNotifice() const;

private:
  struct Reminder {
    std::string text;
    std::string time;  // "12:00:00"
  };

  std::vector<Reminder> _reminders;
};

}  // namespace client
