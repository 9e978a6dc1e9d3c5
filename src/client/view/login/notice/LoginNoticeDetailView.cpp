/*
 * Centres a text on the node's origin and stretches the background to the text's height plus
 * margins.
 */
#include "client/view/login/notice/LoginNoticeDetailView.h"

#include "engine/draw/NineSlice.h"
#include "engine/text/RichLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 22;
constexpr float kTextWidth = 380;
constexpr float kBackgroundWidth = 430;
constexpr float kContentWidth = 528;
constexpr float kMargins = 60;

}  // namespace

LoginNoticeDetailView::LoginNoticeDetailView()
    : BaseView("LoginNoticeDetailView"),
      _background(add<NineSlice>("#login_notice_bg.png")),
      _label(add<RichLabel>("", kFontSize, Size{kTextWidth, 0})),
      _contentSize(_background->size()) {
  _label->setColor(colors::kBlack);
}

const std::string& LoginNoticeDetailView::getLabelText() const { return _label->text(); }

void LoginNoticeDetailView::setLabelText(const std::string& markup) {
  _label->setText(markup);
  const float height = _label->getTextSize().height;
  // A text 200 high puts the label at (-190, 100) and makes the panel 260 high.
  _label->setPosition(-kTextWidth / 2, height / 2);
  setContentSize({kContentWidth, height});
}

// The reported width of 528 is wider than the drawn background, which stays at 430; only the
// height is common to both.
void LoginNoticeDetailView::setContentSize(Size textSize) {
  _contentSize = {textSize.width, textSize.height + kMargins};
  _background->setSize({kBackgroundWidth, _contentSize.height});
}

}  // namespace client
