#pragma once

#include <deque>
#include <string>

#include "base/Owner.h"
#include "base/Service.h"
#include "schema/Messages.h"

namespace client {

// What the server announces to everybody, as rich texts that wait for the ticker.
class Notice : public base::Service<Notice>, public base::Owner {
public:
  Notice();

  // Oldest first. The ticker takes off what it has shown.
  std::deque<std::string>& getNotices() { return _notices; }
  static std::string getRandomLocalNotice();

private:
  void onNotice(const proto::NoticeS2C& message);
  void onSysNotice(const proto::SysNoticeBroadCast& message);

  std::deque<std::string> _notices;
};

}  // namespace client
