/*
 * Builds the agreement's text as a column of labels, one for each configured row that belongs to
 * the requested part, and puts it in a scroll view.
 */
#include "client/view/intro/RegistDocumentView.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/view/login/LoginView.h"
#include "config/login.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Stack.h"

namespace client {
using namespace engine;
using Kind = RegistDocumentView::Kind;
namespace {
constexpr int kLastRowOfFirstHalf = 63;
constexpr float kFontSize = 20;
constexpr Color kInk{69, 20, 1};
constexpr float kParagraphGap = 3;

// Halves count in the Japanese language only; elsewhere any kind gives the whole text. In
// Japanese, row 63 belongs to the first half and row 64 to the second.
bool belongsTo(Kind kind, int row) {
  if (kind == Kind::Whole || Localization::getLanguageType() != LanguageType::JPN) return true;
  return (row <= kLastRowOfFirstHalf) == (kind == Kind::FirstHalf);
}

NodePtr paragraphsOf(Kind kind, float width) {
  const auto column = make<Stack>(Stack::Kind::Column, kParagraphGap, 0.f);
  for (const auto& row : AllConfig::login()) {
    if (!belongsTo(kind, row.id())) continue;
    column->add<Label>(row.text(), TextFormat{.fontSize = kFontSize, .box = {width, 0}, .align = Align::Left})
        ->setColor(kInk);
  }
  column->arrange();
  return column;
}

}  // namespace

RegistDocumentView::RegistDocumentView(LoginView* loginView, Kind kind)
    : ModalPopup("RegistDocumentView"), _loginView(loginView) {
  LayoutBinding binding(*this);
  binding.on("closeHandler", this, &RegistDocumentView::close);
  auto& scroll = loadLayout(binding).get<ScrollView>("documentScroll");
  // The column takes the scroll view's own width, so the layout must be loaded before the
  // paragraphs are built.
  scroll.setContainer(paragraphsOf(kind, scroll.size().width));
}

void RegistDocumentView::close() {
  // The reference is weak, so a login screen that is absent or already gone is skipped.
  if (_loginView) _loginView->setDocumentIsOpen(false);
  ModalPopup::close();
}

}  // namespace client
