#pragma once

#include <set>

#include "client/model/Routes.h"
#include "client/model/mail/Mail.h"
#include "client/model/mail/MailListener.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class MailPopup;

// The mailbox on two tabs, system and personal. A row opens its mail; the system tab also fetches every
// attachment, or deletes every mail without one, in a single run. It shows the mailbox's own lists.
class MailListView : public ViewWithEave, public MailListener {
public:
  enum Tab { SYSTEM = 1, PERSONAL = 2 };

  explicit MailListView(const route::Mail& route);

  bool tabControlOnClick(int index) override;
  // Always to the city, whichever way the screen was entered.
  void onBackHandler() override;
  void onHelpHandler() override;

  void showViewByIndex(int tab);
  void openMail(const std::shared_ptr<Mail>& mail);
  void writeCallback(const std::string& receiver = {});
  void deleteMail(const Mail& mail, bool redraw);
  void updateCurCell();
  // The mail whose attachments a reading popup asked for; its reply may come after the popup has gone.
  void fetchStarted(const std::shared_ptr<Mail>& mail) { _askedFor = mail; }
  void updateForFetch(proto::MailGetAdjunctResultS2C_Error outcome) override;

  int getShownTab() const { return _tab; }
  const MailList& getShownList() const { return *_list; }
  bool isQuickRunning() const { return _quickFetch || _deleteTimer.isActive(); }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showMessageList();
  void fillRow(engine::TableCell& cell, int index);
  void onRowTouched(engine::TableCell& cell);
  void setRowHighlight(engine::TableCell& cell, bool visible);
  void updateMails();

  void quickDeleteCallback();
  void deleteNext();
  void quickFetchCallback();
  void fetchNext();
  void endQuickFetch();

  int _tab = SYSTEM;
  std::optional<std::string> _writeTo;
  std::shared_ptr<MailList> _list;
  int _lastTapped = -1;
  std::shared_ptr<Mail> _quickFetch;
  // Mails whose attachments a quick fetch could not take, passed over until the run ends.
  std::set<int64_t> _skipped;
  std::shared_ptr<Mail> _askedFor;
  base::Weak<MailPopup> _reader;
  engine::Timer _deleteTimer;
  int _spinner = 0;
  engine::Node *_listArea = nullptr, *_quickStrip = nullptr;
  engine::Button *_quickFetchButton = nullptr, *_quickDeleteButton = nullptr, *_write = nullptr;
  base::Weak<engine::TableView> _table;
};

}  // namespace client
