/*
 * Joins an editor, which holds the text, caret and composition, to a view that displays them.
 * Input arrives through `enterText`, `composeText` and `pressKey`, which change the editor inside
 * `edit`; that refreshes the view with `show` and reports a changed text. `_editing` is set by
 * `beginEditing` and cleared by `loseFocus` or `onExit`, and decides whether a caret shows.
 */
#include "engine/widget/EditBox.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/widget/EditBoxView.h"

namespace engine {
namespace {

constexpr float kSidePadding = 10;
constexpr char32_t kPasswordMark = U'*';

}  // namespace

EditBox::EditBox(Size size, const NodePtr& background)
    : Widget(size, {.swallows = true}), _background(background), _view(make<EditBoxView>()) {
  setAnchor(anchor::kCenter);
  if (_background) {
    addChild(_background, -1);
    _background->setAnchor(anchor::kBottomLeft);
    _background->setPosition({});
    // The box takes over the background's name, so that the two do not share it.
    setName(_background->name());
    _background->setName({});
  }
  addChild(_view)->setPosition(kSidePadding, 0);
  // The base constructor cannot reach this override, so background and view get their first size
  // here.
  EditBox::onResize();
}

std::string EditBox::text() const { return base::utf8::encode(_editor.text()); }

void EditBox::setText(std::string_view text) {
  _editor.setText(base::utf8::decode(text));
  show();
}

void EditBox::setPlaceholder(std::string text) { _view->setPlaceholder(std::move(text)); }
void EditBox::setFontSize(float points) { _view->setFontSize(points); }
void EditBox::setTextColor(Color color) { _view->setTextColor(color); }
void EditBox::setMultiline(bool multiline) { _view->setMultiline(multiline); }

void EditBox::setPassword(bool password) {
  _password = password;
  show();
}

void EditBox::beginEditing() {
  // Set before the focus is requested, so a repeated call returns here and `began` is emitted once
  // per session.
  if (std::exchange(_editing, true)) return;
  Keyboard::Instance().setFocus(this);
  show();
  began.emit(*this);
}

void EditBox::loseFocus() {
  const bool wasEditing = std::exchange(_editing, false);
  _editor.setText(_editor.text());
  show();
  if (!wasEditing) return;
  ended.emit(*this);
  returned.emit(*this);
}

// Its screen is going, so nobody is told.
void EditBox::onExit() {
  // The flag is cleared first, so a `loseFocus` that follows from this finds no editing to report.
  if (std::exchange(_editing, false)) Keyboard::Instance().setFocus(nullptr);
}

void EditBox::onTouchEnded(const Touch& touch) {
  if (!isHit(*this, touch.location)) return;
  if (!_editing) return beginEditing();
  // The first tap starts editing; later ones move the caret, except during a composition, which
  // stays where it began.
  if (_editor.composition().empty()) edit([&] { _editor.moveCaretTo(_view->indexNear(touch.location)); });
}

void EditBox::onResize() {
  if (_background) _background->setSize(size());
  // A box 200 wide leaves 180 for the view; one of 15 would leave -5 and gets 1.
  _view->setSize({std::max(size().width - 2 * kSidePadding, 1.f), size().height});
}

void EditBox::enterText(std::string_view text) {
  edit([&] { _editor.insert(base::utf8::decode(text)); });
}

void EditBox::composeText(std::string_view composition) {
  edit([&] { _editor.setComposition(base::utf8::decode(composition)); });
}

void EditBox::pressKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!_editor.composition().empty()) return;
  edit([&] {
    switch (key) {
      case Key::Backspace: return _editor.eraseBefore();
      case Key::Delete: return _editor.eraseAfter();
      // The caret is unsigned, so it is raised to 1 before the subtraction: 5 goes to 4, and 0
      // stays 0.
      case Key::Left: return _editor.moveCaretTo(std::max<size_t>(_editor.caret(), 1) - 1);
      case Key::Right: return _editor.moveCaretTo(_editor.caret() + 1);
      case Key::Home: return _editor.moveCaretTo(0);
      case Key::End: return _editor.moveCaretTo(_editor.text().size());
      case Key::SelectAll: return _editor.selectAll();
      default: return;
    }
  });
}

void EditBox::edit(const std::function<void()>& change) {
  const std::u32string before = _editor.text();
  change();
  show();
  // Moving the caret refreshes the view without a signal. Listeners hear of a new text when the
  // view already shows it.
  if (_editor.text() != before) changed.emit(*this);
}

void EditBox::show() {
  std::u32string shown = _editor.text();
  // The composition is not part of the text yet and is inserted for display: "abcd" with the caret
  // at 2 and "xy" composed shows "abxycd", with the caret at 4 and the mark from 2.
  shown.insert(_editor.caret(), _editor.composition());
  // One mark per character, composed ones included, keeps the caret index valid.
  if (_password) std::ranges::fill(shown, kPasswordMark);
  const size_t caret = _editor.caret() + _editor.composition().size();
  _view->show({.text = base::utf8::encode(shown),
               .caret = _editing ? std::optional(caret) : std::nullopt,
               .markedFrom = _editor.isAllSelected() ? 0 : _editor.caret()});
}

}  // namespace engine
