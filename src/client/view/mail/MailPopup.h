#pragma once

#include "client/model/mail/Mail.h"
#include "client/view/component/popup/ModalPopup.h"
#include "schema/Messages.h"

namespace engine {
class Button;
class EditBox;
class Label;
}  // namespace engine

namespace Trelvonic::Protocol {
enum MailGetAdjunctResultS2C_Error : int;
}

namespace client {

class MailListView;

// Everything done to one mail: reading it, taking its attachments, deleting it and answering it, and
// writing a new one to a friend or to the whole guild. Only a reading popup closes on a touch that ends
// beside it.
class MailPopup : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -250;
  enum class Kind { Reading = 1, Writing };

  // The list is the mail screen's, when the popup lies on it.
  MailPopup(Kind kind, MailListView* list = nullptr, int priority = kPriority);

  void showMailContent(const std::shared_ptr<Mail>& mail);
  void showWriteView(const std::string& receiver);
  // To every member of the own guild; the receiver box holds the text given, which cannot be changed.
  void showGuildWriteView(const std::string& receiver);
  // After the mailbox has shown and applied the fetch's outcome.
  void fetchResult(proto::MailGetAdjunctResultS2C_Error outcome);
  void close() override;

  const std::shared_ptr<Mail>& getMail() const { return _mail; }
  bool isFriendsListOpen() const { return _isFriendsListOpen; }

  // Whether the title is too wide for a mail's heading.
  static bool isTitleTooLong(const std::string& title);

private:
  void showPanel(engine::Node& panel);
  void showSystemMail();
  void showAttachments();
  void deleteCallback();
  void deleteNow();
  void fetchCallback();
  // True when a bag lacks room, and the way to tidy it up has been offered.
  bool offerTidyingUp();
  void replyCallback();
  void sendCallback();
  void friendsListCallback();
  void setFriendsListOpen(bool open);
  void pickFriend(const std::string& name);
  void setEditsEnabled(bool enabled);
  void makeContentBox();

  Kind _kind;
  base::Weak<MailListView> _list;
  std::shared_ptr<Mail> _mail;
  bool _isGuildMail = false;
  bool _isFriendsListOpen = false;
  base::Weak<engine::Node> _question;
  engine::Node *_system = nullptr, *_private = nullptr, *_write = nullptr;
  engine::Node *_content = nullptr, *_contentPanel = nullptr, *_attach = nullptr, *_attachPanel = nullptr;
  engine::Node *_friends = nullptr, *_friendsPanel = nullptr, *_friendList = nullptr;
  engine::Label *_heading = nullptr, *_sysSender = nullptr, *_sysTitle = nullptr;
  engine::Label *_privSender = nullptr, *_privTitle = nullptr, *_privContent = nullptr;
  engine::Button *_fetch = nullptr, *_delete = nullptr, *_friendsButton = nullptr;
  engine::EditBox *_receiver = nullptr, *_title = nullptr, *_text = nullptr;
  engine::Node* _contentPicture = nullptr;
};

}  // namespace client
