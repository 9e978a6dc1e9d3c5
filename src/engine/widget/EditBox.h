#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/TextEditor.h"
#include "engine/widget/Widget.h"

namespace engine {

class EditBoxView;

// A text field, anchored at its centre. A tap starts editing; Enter, the back key or a touch beside it ends
// it.
class EditBox : public Widget, public TextInput {
public:
  // The background, if any, is taken from its parent and fitted to the box, which also takes its name.
  explicit EditBox(Size size, const NodePtr& background = nullptr);

  std::string text() const;
  // Fires no event, and knows no limit. Newlines are shown as lines.
  void setText(std::string_view text);

  void setPlaceholder(std::string text);
  // Both also hold for the placeholder, which is drawn fainter.
  void setFontSize(float points);
  void setTextColor(Color color);

  // In characters; 0 is no limit.
  void setMaxLength(size_t length) { _editor.setMaxLength(length); }
  void setNumeric(bool numeric) { _editor.setNumeric(numeric); }
  void setPassword(bool password);
  // Wraps the text from the top left corner, where it would otherwise run on in one line.
  void setMultiline(bool multiline);

  bool isEditing() const { return _editing; }
  void beginEditing();

  base::Signal<EditBox&> began;
  base::Signal<EditBox&> changed;
  base::Signal<EditBox&> ended;
  // After `ended`, however the player ended the editing.
  base::Signal<EditBox&> returned;

protected:
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;
  void onResize() override;
  void onExit() override;

private:
  void enterText(std::string_view text) override;
  void composeText(std::string_view composition) override;
  void pressKey(Key key) override;
  void loseFocus() override;
  Rect inputArea() const override { return worldBounds(); }

  void edit(const std::function<void()>& change);
  void show();

  TextEditor _editor;
  NodePtr _background;
  std::shared_ptr<EditBoxView> _view;
  bool _password = false;
  bool _editing = false;
};

}  // namespace engine
