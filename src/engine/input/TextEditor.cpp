/*
 * Edits text at a caret that stays between 0 and the text's length. Entering and erasing first
 * remove a full selection, through `setText`, which also resets the caret and drops the
 * composition.
 */
#include "engine/input/TextEditor.h"

#include <algorithm>

namespace engine {

void TextEditor::setText(std::u32string text) {
  _text = std::move(text);
  _composition.clear();
  moveCaretTo(_text.size());
}

void TextEditor::moveCaretTo(size_t index) {
  _caret = std::min(index, _text.size());
  _allSelected = false;
}

void TextEditor::selectAll() {
  _caret = _text.size();
  _allSelected = !_text.empty();
}

void TextEditor::insert(std::u32string_view entered) {
  _composition.clear();
  for (const char32_t character : entered) {
    if (!accepts(character)) continue;
    // Comes after the check, so letters pasted into a numeric field leave the selected text alone.
    // Later characters find nothing selected and simply append.
    eraseSelection();
    if (_maxLength > 0 && _text.size() >= _maxLength) return;
    _text.insert(_caret++, 1, character);
  }
}

void TextEditor::eraseBefore() {
  if (!eraseSelection() && _caret > 0) _text.erase(--_caret, 1);
}

void TextEditor::eraseAfter() {
  // With the caret at the end, this erases nothing.
  if (!eraseSelection()) _text.erase(_caret, 1);
}

bool TextEditor::accepts(char32_t character) const {
  if (_numeric) return (character >= U'0' && character <= U'9') || character == U'.';
  return character >= U' ' && character != U'\x7F';
}

bool TextEditor::eraseSelection() {
  if (!_allSelected) return false;
  setText({});
  return true;
}

}  // namespace engine
