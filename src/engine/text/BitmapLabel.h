#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/TextNode.h"

namespace engine {

struct BitmapFont;
class Label;

// Text in the drawn characters of a .fnt file, anchored at its centre. A text with a character that the font
// lacks, such as a name that a player chose, is shown in the game's typeface instead.
class BitmapLabel : public TextNode {
public:
  BitmapLabel(std::string text, const std::string& fontFile);
  ~BitmapLabel() override;

  void setFont(const std::string& fontFile);

protected:
  void refresh() override;
  void draw(Canvas& canvas) const override;

private:
  struct Piece {
    Rect source;
    Rect target;
  };

  bool placePieces();
  void useTypeface();

  std::shared_ptr<const BitmapFont> _font;
  SpriteFrame _picture;
  std::vector<Piece> _pieces;
  std::shared_ptr<Label> _substitute;
};

}  // namespace engine
