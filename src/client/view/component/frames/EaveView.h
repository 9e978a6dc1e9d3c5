#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace client {

// Whoever answers the eave's two buttons.
class EaveDelegate {
public:
  virtual void onBackHandler() = 0;
  virtual void onHelpHandler() = 0;

protected:
  ~EaveDelegate() = default;
};

// The roof of a framed screen, with its title and buttons, and the hall beneath it.
class EaveView : public BaseView, public WithDelegate<EaveDelegate> {
public:
  // As wide as the screen, or as the frame where the screen is wider than the bars.
  explicit EaveView(float width);

  // A frame, with or without "#", or a file: the words alone, such as `words 220x44 战役` in art.txt.
  void setTitleTextureName(const std::string& name);
  const std::string& getTitleTextureName() const { return _titleName; }

  // From the top bar down to the canvas.
  engine::Size getContentSize() const { return _sizeContent->size(); }
  float getEaveBottomPositionY() const { return _sizeContent->worldBounds().y; }
  // From the screen's top to the foot of the roof.
  float getRoofHeight() const { return _shortBackground->size().height; }
  // Makes room under the roof for a tab menu, or for none at a height of 0, and gives the rest to the canvas.
  // The frame reaches `footClearance` further down than the canvas, round the ticker's strip.
  void arrange(float tabMenuHeight, float canvasHeight, float footClearance = 0);

  engine::Node& getNodeContainer() const { return *_nodeContainer; }
  engine::Node& getNodeListViewContainer() const { return *_listContainer; }
  void setEmptyImgVisible(bool visible) { _emptyPicture->setVisible(visible); }
  engine::Button& btnHelp() const { return *_btnHelp; }
  engine::Button& btnBack() const { return *_btnBack; }

private:
  engine::Sprite* _title = nullptr;
  engine::Node* _largeBackground = nullptr;
  engine::Node* _shortBackground = nullptr;
  engine::Node* _emptyPicture = nullptr;
  engine::Node* _border = nullptr;
  engine::Node* _sizeContent = nullptr;
  engine::Node* _nodeContainer = nullptr;
  engine::Node* _listContainer = nullptr;
  engine::Button* _btnHelp = nullptr;
  engine::Button* _btnBack = nullptr;
  std::string _titleName;
  float _frameWidth;
};

}  // namespace client
