#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text of an input field and its caret, counted in characters.
class TextEditor {
public:
  // Limits apply to what the player enters, not to setText. A length of 0 is no limit.
  void setMaxLength(size_t characters) { _maxLength = characters; }
  void setNumeric(bool numeric) { _numeric = numeric; }

  const std::u32string& text() const { return _text; }
  void setText(std::u32string text);

  size_t caret() const { return _caret; }
  void moveCaretTo(size_t index);

  // With everything selected, the next edit replaces the whole text.
  bool isAllSelected() const { return _allSelected; }
  void selectAll();

  // What an input method shows at the caret before the player has picked the characters.
  const std::u32string& composition() const { return _composition; }
  void setComposition(std::u32string composition) { _composition = std::move(composition); }

  void insert(std::u32string_view entered);
  void eraseBefore();
  void eraseAfter();

private:
  bool accepts(char32_t character) const;
  bool eraseSelection();

  std::u32string _text;
  std::u32string _composition;
  size_t _caret = 0;
  size_t _maxLength = 0;
  bool _numeric = false;
  bool _allSelected = false;
};

}  // namespace engine
