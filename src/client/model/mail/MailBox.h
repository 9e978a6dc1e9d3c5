#pragma once

#include "base/Service.h"
#include "base/Signal.h"
#include "base/Weak.h"
#include "client/model/Request.h"
#include "client/model/mail/Mail.h"
#include "client/model/mail/MailListener.h"

namespace Trelvonic::Protocol {
class MailRecords;
}

namespace client {

// The player's mail, merged from whatever the server pushes. The two boxes are shared with the screens.
class MailBox : public base::Service<MailBox>, public base::Owner {
public:
  MailBox();

  void reset();
  // A known mail changes only when it has been read elsewhere.
  void insertMails(const proto::MailRecords& records);
  // From the mailbox only; reqRemove tells the server.
  void deleteMail(const Mail& mail);

  // Of these only the fetch is answered.
  void reqFetchAttachment(int64_t mailId);
  void reqMarkRead(int64_t mailId);
  void reqRemove(int64_t mailId);
  void reqSendToFriend(int64_t friendId, const std::string& title, const std::string& content);

  // System and guild mail.
  const std::shared_ptr<MailList>& getSystemMails() const { return _systemMails; }
  const std::shared_ptr<MailList>& getValidSystemMails() const { return _systemMails; }
  const std::shared_ptr<MailList>& getPrivateMails() const { return _privateMails; }
  bool getHasNewMailForSys() const;
  bool getHasNewMailForPriv() const;
  // Those with attachments first; then the newest first.
  static void sortMails(MailList& mails);

  // After a pushed list has been merged.
  base::Signal<>& mailsArrived() { return _mailsArrived; }

  MailListener* getView() const { return _view.get(); }
  void setView(base::Weak<MailListener> view) { _view = view; }

private:
  void updateMailsResult(const proto::MsgS2CMailList& message);
  void fetchAttachmentResutl(const proto::MailGetAdjunctResultS2C& reply);
  MailList& boxOf(int64_t senderId) { return senderId > 0 ? *_privateMails : *_systemMails; }

  // The player waits for the attachments behind the spinner.
  Request<proto::MailGetAdjunctResultS2C> _fetch;
  base::Signal<> _mailsArrived;
  std::shared_ptr<MailList> _systemMails;
  std::shared_ptr<MailList> _privateMails;
  base::Weak<MailListener> _view;
};

}  // namespace client
