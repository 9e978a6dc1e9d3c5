/*
 * Opens the news board and sets the answer to its request against a timer of eight seconds. If the
 * answer comes first, `onAnswer` stops the timer and shows the categories, or a failure popup if
 * there are no pages. If the timer fires first, `giveUp` calls off the request and leaves a popup
 * whose confirmation closes the board. Choosing a category swaps the list for the pager, opened at
 * that category's page.
 */
#include "client/view/login/notice/LoginNoticeView.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/model/guide/Guide.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/login/notice/LoginNoticePager.h"
#include "config/text.pb.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kSheet[] = "login_notice/login_notice.plist";
constexpr int kPriority = -300;
constexpr int kShade = 125;
constexpr double kPatienceSeconds = 8;
// The board gives up before its request does.
constexpr double kRequestSeconds = kPatienceSeconds + 2;
constexpr float kEnterButtonDrop = 315;
constexpr Size kCategoryCell{458, 175};
constexpr int kOtherCategoryPicture = 3039004;

int tabPictureOf(const NewsPage& page) {
  const auto* category = AllConfig::system_notice().find(page.type);
  // A type that is not in the table still gets a tab, with the common picture.
  return category ? category->res() : kOtherCategoryPicture;
}

// The popup is added to the running scene and not to the board, so callers give it the board's
// z-order.
PopupView& reportFailure(PopupView::Action onConfirm) {
  const auto popup =
      PopupView::createTextPopup(_tr("connect_and_load_notice_fail"), std::move(onConfirm), true);
  return *runningScene().addChildView(popup);
}

void releaseGuide() { Guide::Instance().setGuideLayerTouchEnabled(true); }

}  // namespace

LoginNoticeView::LoginNoticeView() : BaseView("LoginNoticeView") {
  runningScene().setLoginNoticeView(this);
  swallowTouches(*this, kPriority);
}

void LoginNoticeView::onEnter() {
  // The sheet is added before the board makes its first sprite, and `onExit` removes it.
  FrameCache::Instance().addSheet(kSheet);
  add<ColorLayer>(colors::kBlack.withAlpha(kShade));
  add<Sprite>("#login_notice_bg_large.png")->setPosition(screenCenter());

  _timeOut = scheduleOnce(kPatienceSeconds, [this] { giveUp(); });
  // Listening starts before the fetch, so that an answer cannot come before there is a listener
  // for it.
  listen(loginNotices().answered(), &LoginNoticeView::onAnswer);
  loginNotices().fetch(kRequestSeconds);
}

void LoginNoticeView::onExit() {
  FrameCache::Instance().removeSheet(kSheet);
  loginNotices().giveUp();
  // Another board may have registered itself in the meantime, and its entry has to stay.
  if (runningScene().getLoginNoticeView() == this) runningScene().setLoginNoticeView(nullptr);
}

void LoginNoticeView::giveUp() {
  loginNotices().giveUp();
  PopupView& popup = reportFailure({this, [this] {
                                      releaseGuide();
                                      removeFromParent();
                                    }});
  // The enter button is added only with an answer, so the popup's confirmation is the way out here
  // and a stray touch must not close it.
  popup.setTouchCloseEnable(false);
  popup.setZOrder(zOrder());
}

void LoginNoticeView::onAnswer(const LoginNotices::Pages& pages) {
  _timeOut.cancel();
  addEnterButton();
  if (pages) return buildPicList(*pages);
  // The enter button is already there, so confirming only gives the guide its touches back and the
  // board stays open.
  reportFailure({this, releaseGuide}).setZOrder(zOrder());
}

void LoginNoticeView::addEnterButton() {
  const SpriteFrame pressed("#login_notice_enter_btn_sel.png");
  Button* button = add<Button>("#login_notice_enter_btn_nor.png", pressed, pressed);
  button->setName("btnLeaveNotices");
  button->setPosition(screenCenter() - Vec2{0, kEnterButtonDrop});
  button->setTouchPriority(kPriority);
  button->tapped.connect(this, [this] { removeFromParent(); });
}

void LoginNoticeView::buildPicList(const std::vector<NewsPage>& pages) {
  auto* pager = add<LoginNoticePager>(pages, kPriority);
  pager->setVisible(false);

  Layout* list = addChild(Layouts::Instance().load("LoginNoticeCategories.ccbi"));
  auto& table = list->get<TableView>("categories");
  std::vector<int> pictures;
  std::ranges::transform(pages, std::back_inserter(pictures), tabPictureOf);
  // The sources outlive this call, so they hold copies of the count and the pictures instead of
  // the reference to `pages`.
  table.setSource(this, {.count = [count = static_cast<int>(pages.size())] { return count; },
                         .cellSize = kCategoryCell,
                         .fill =
                             [pictures](TableCell& cell, int index) {
                               auto& tab = cell.reuse<Sprite>();
                               tab.setName("noticeCategory");
                               tab.setAnchor(anchor::kBottomLeft);
                               tab.setFrame(_resFrame(pictures[index]));
                             }});
  table.cellTouched.connect(this, [pager, list](TableCell& cell) {
    pager->setVisible(true);
    pager->slideTo(cell.index());
    // Comes last, because the touched cell belongs to the list and its index is needed above.
    list->removeFromParent();
  });
}

}  // namespace client
