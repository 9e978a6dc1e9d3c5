/*
 * Shows the mails of one tab and rebuilds the table from `_list` when they change. Two quick runs
 * work through the system mails: deleting is driven by a timer, and fetching by the replies, each
 * of which sends the next request through `updateForFetch`. A run that is under way keeps another
 * from starting. From `onEnter` to `onExit` the view is registered with the mailbox.
 */
#include "client/view/mail/MailListView.h"

#include <algorithm>
#include <cmath>

#include "client/config/SoundFiles.h"
#include "client/helper/UIHelper.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/mail/MailBox.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/mail/MailListItem.h"
#include "client/view/mail/MailPopup.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/mail.pb.h"

namespace client {
using namespace engine;
namespace {

using FetchResult = proto::MailGetAdjunctResultS2C;

constexpr char kSheet[] = "mail/mail.plist";
constexpr int kSystemRows = 100;
constexpr int kPersonalRows = 30;
constexpr float kStripHeight = 60;
constexpr float kWriteAboveStrip = 110;
constexpr float kWriteAlone = 60;
constexpr double kDeleteInterval = 0.2;
constexpr int kHelpEntry = 1028;

bool hasAttachments(const std::shared_ptr<Mail>& mail) { return !mail->getAttachment().empty(); }

}  // namespace

MailListView::MailListView(const route::Mail& route)
    : ViewWithEave("MailListView"), _tab(route.recipient ? PERSONAL : SYSTEM), _writeTo(route.recipient) {
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#mail-title.png");
  setHelpEnabled(true);
  setMenuArray({{"#mail-tab-nor-xitong.png", "#mail-tab-sel-xitong.png"},
                {"#mail-tab-nor-siren.png", "#mail-tab-sel-siren.png"}});
  getTabMenu().setItemSelectedByIndex(_tab);

  LayoutBinding binding(*this);
  binding.outlet("node_list", _listArea)
      .outlet("node_quick", _quickStrip)
      .outlet("bn_quickFetch", _quickFetchButton)
      .outlet("bn_quickDelete", _quickDeleteButton)
      .outlet("bn_write", _write)
      .on("writeCallback", [this] { writeCallback(); })
      .on("quickFetchCallback", this, &MailListView::quickFetchCallback)
      .on("quickDeleteCallback", this, &MailListView::quickDeleteCallback);
  getListContainer().addChild(Layouts::Instance().load("MailListView.ccbi", binding.requireEveryOutlet()));
  listen(MailBox::Instance().mailsArrived(), &MailListView::updateMails);

  UIHelper::setIsNeedScrollList(true);
  // Comes after the layout is loaded, since showing a tab moves and enables the nodes bound above.
  showViewByIndex(_tab);
}

// The receiver is taken out of `_writeTo` as it is used, so entering again does not begin the
// letter a second time.
void MailListView::onEnter() {
  ViewWithEave::onEnter();
  MailBox::Instance().setView(this);
  // Entered to write to someone: the letter is begun once the screen is up.
  if (const auto receiver = std::exchange(_writeTo, std::nullopt)) writeCallback(*receiver);
}

void MailListView::onExit() {
  MailBox::Instance().setView({});
  // A quick delete may still hold the spinner when the screen is left. Setting `_spinner` to 0
  // keeps a later release from giving the same hold back twice.
  prompts().releaseSpinner(std::exchange(_spinner, 0));
  ViewWithEave::onExit();
}

void MailListView::onBackHandler() {
  _playSnd(SFX_CLICK_BACK);
  navigator().go(route::Home{});
}

void MailListView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  runningScene().addChildView(make<HelpView>())->addHelpBox(kHelpEntry, {}, true);
}

bool MailListView::tabControlOnClick(int index) {
  _playSnd(SFX_CLICK);
  // The menu counts its items from 0 and the tabs count from 1, hence the added one. A tap on the
  // tab already shown changes nothing.
  if (index + 1 == _tab) return false;
  showViewByIndex(index + 1);
  return true;
}

void MailListView::showViewByIndex(int tab) {
  _tab = tab;
  MailBox& box = MailBox::Instance();
  _list = tab == SYSTEM ? box.getValidSystemMails() : box.getPrivateMails();
  // Only the tab that is not shown can carry the mark for new mail; opening a tab clears its own.
  setMenuItemTip(SYSTEM, tab == PERSONAL && box.getHasNewMailForSys());
  setMenuItemTip(PERSONAL, tab == SYSTEM && box.getHasNewMailForPriv());
  // Rows are looked up by their index in this list, so it is sorted before the table is built.
  MailBox::sortMails(*_list);
  showMessageList();
}

void MailListView::updateMails() {
  MailBox::sortMails(*_list);
  showMessageList();
}

void MailListView::showMessageList() {
  const Size canvas = getCanvasContentSize();
  const bool isSystem = _tab == SYSTEM;
  // The count is fixed for this table: of 250 system mails the first 100 show, and the others stay
  // in the list without a row.
  const int rows = std::min<int>(isSystem ? kSystemRows : kPersonalRows, std::ssize(*_list));
  setEmptyImgVisible(rows == 0);

  _quickStrip->setVisible(isSystem);
  _quickStrip->setPosition((canvas.width - _quickStrip->size().width) / 2, 0);
  // The system tab keeps 60 free at the bottom for the strip of quick buttons, and the list is
  // that much shorter.
  const float bottom = isSystem ? kStripHeight : 0;
  const Size area{MailListItem::kSize.width, canvas.height - bottom};
  _listArea->setSize(area);
  _listArea->setPosition((canvas.width - area.width) / 2, bottom);
  _write->setPosition(_write->position().x, isSystem ? kWriteAboveStrip : kWriteAlone);

  // A row cut off at the edge counts as a whole one: an area 800 high holds 5.2 rows, which makes
  // 6.
  const int rowsPerPage = static_cast<int>(std::ceil(area.height / MailListItem::kSize.height));
  _listArea->removeAllChildren();
  auto* table = _listArea->add<TableView>(area);
  _table = table;
  table->setSource(this, {.count = [rows] { return rows; },
                          .cellSize = MailListItem::kSize,
                          .fill =
                              [this, rowsPerPage](TableCell& cell, int index) {
                                fillRow(cell, index);
                                UIHelper::showScrollListView(*cell.children().front(), index, rowsPerPage);
                              }});
  table->cellTouched.connect(this, [this](TableCell& cell) { onRowTouched(cell); });
  table->cellHighlighted.connect(this, [this](TableCell& cell) { setRowHighlight(cell, true); });
  table->cellUnhighlighted.connect(this, [this](TableCell& cell) { setRowHighlight(cell, false); });

  // On an empty list `any_of` is false and `all_of` is true, so both buttons are disabled.
  _quickFetchButton->setEnabled(std::ranges::any_of(*_list, hasAttachments));
  _quickDeleteButton->setEnabled(!std::ranges::all_of(*_list, hasAttachments));
}

void MailListView::fillRow(TableCell& cell, int index) {
  if (cell.children().empty()) cell.add<MailListItem>();
  auto& row = static_cast<MailListItem&>(*cell.children().front());
  // Set before the mail, because `setMail` reads it when it writes the time left.
  row.setLeftTimeVisibled(_tab == SYSTEM);
  row.setMail((*_list)[index]);
  row.setHighlight(false);
}

void MailListView::setRowHighlight(TableCell& cell, bool visible) {
  if (!cell.children().empty()) static_cast<MailListItem&>(*cell.children().front()).setHighlight(visible);
}

void MailListView::onRowTouched(TableCell& cell) {
  // The list can become shorter while the table still shows its old rows, so the index is checked
  // again.
  if (cell.index() >= std::ssize(*_list)) return;
  _lastTapped = cell.index();
  openMail((*_list)[cell.index()]);
}

void MailListView::openMail(const std::shared_ptr<Mail>& mail) {
  MailPopup& popup = ModalPopup::open<MailPopup>(MailPopup::Kind::Reading, this);
  popup.showMailContent(mail);
  // Remembered so that the reply to a fetch can be passed to this popup while it is on stage.
  _reader = &popup;
}

void MailListView::writeCallback(const std::string& receiver) {
  ModalPopup::open<MailPopup>(MailPopup::Kind::Writing, this).showWriteView(receiver);
}

void MailListView::deleteMail(const Mail& mail, bool redraw) {
  MailBox::Instance().deleteMail(mail);
  MailBox& box = MailBox::Instance();
  // A sender id above 0 marks a personal mail. The list follows the kind of the deleted mail and
  // not the tab.
  _list = mail.getSenderId() > 0 ? box.getPrivateMails() : box.getSystemMails();
  if (redraw) showMessageList();
}

void MailListView::updateCurCell() {
  // A negative `_lastTapped` means that there is no row to refresh.
  if (_table && _lastTapped >= 0) _table->updateCell(_lastTapped);
}

// The run deletes only system mail, whatever tab is shown by then, and shows the spinner anew at each
// step, so that a long run never reads as a lost connection.
void MailListView::quickDeleteCallback() {
  _playSnd(SFX_CLICK);
  if (isQuickRunning() || std::ranges::all_of(*_list, hasAttachments)) return;
  _spinner = prompts().holdSpinner();
  _deleteTimer = schedule(kDeleteInterval, [this] { deleteNext(); });
}

// Each step looks through the mailbox afresh and removes the first mail without attachments. The
// local copy goes at once, without waiting for a reply, so the next step finds another one; ten
// mails take about two seconds. The table is redrawn only at the end.
void MailListView::deleteNext() {
  prompts().releaseSpinner(std::exchange(_spinner, 0));
  const MailList& system = *MailBox::Instance().getSystemMails();
  const auto next = std::ranges::find_if_not(system, hasAttachments);
  if (next == system.end()) {
    _deleteTimer.cancel();
    return showMessageList();
  }
  _spinner = prompts().holdSpinner();
  // The shared pointer keeps the mail alive while it is taken out of the list that `next` points
  // into.
  const std::shared_ptr<Mail> mail = *next;
  MailBox::Instance().reqRemove(mail->getId());
  MailBox::Instance().deleteMail(*mail);
}

void MailListView::quickFetchCallback() {
  _playSnd(SFX_CLICK);
  if (isQuickRunning()) return;
  _skipped.clear();
  fetchNext();
}

// One request is out at a time. Mails whose fetch failed are in `_skipped`; without it the search
// would find the same mail again and the run would not end.
void MailListView::fetchNext() {
  const MailList& system = *MailBox::Instance().getSystemMails();
  const auto next = std::ranges::find_if(
      system, [this](const auto& mail) { return hasAttachments(mail) && !_skipped.contains(mail->getId()); });
  if (next == system.end()) return endQuickFetch();
  _quickFetch = *next;
  MailBox::Instance().reqFetchAttachment(_quickFetch->getId());
}

void MailListView::endQuickFetch() {
  // Still null if the first search found nothing, in which case no row has changed and no redraw
  // is needed.
  const bool wasRunning = _quickFetch != nullptr;
  _quickFetch.reset();
  _skipped.clear();
  if (wasRunning) showMessageList();
}

void MailListView::updateForFetch(proto::MailGetAdjunctResultS2C_Error outcome) {
  const bool isSuccess = outcome == FetchResult::NO_ERROR_CODE;
  // A reply goes to the first that is waiting: the reading popup on stage, then the quick run,
  // then the mail of a popup that has closed.
  if (_reader && _reader->isOnStage()) {
    _reader->fetchResult(outcome);
    _askedFor.reset();
    return updateCurCell();
  }
  if (_quickFetch) {
    // A mail that a full bag kept keeps its attachments, and the run passes it over.
    if (isSuccess) {
      // Emptying the attachments also takes the mail out of the next search, so the run moves on
      // after a success as it does after a failure.
      _quickFetch->setAttachment({});
      _quickFetch->setIsNew(false);
    } else {
      _skipped.insert(_quickFetch->getId());
    }
    return fetchNext();
  }
  // The reading popup closed while its fetch was out: only that mail changes, and nothing more is asked.
  if (const auto mail = std::exchange(_askedFor, nullptr); mail && isSuccess) {
    mail->setAttachment({});
    showMessageList();
  }
}

}  // namespace client
