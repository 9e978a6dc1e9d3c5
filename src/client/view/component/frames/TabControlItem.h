#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace client {

class TipPic;

// One tab of a menu. Its pictures are usually `tab 128x56 words on={0,1}` in art.txt.
struct TabItem {
  std::string normalImage;
  std::string highlightedImage;
  std::optional<engine::Size> cellSize = {};
  // In place of the red dot's picture and place.
  std::optional<std::string> tipImage = {};
  std::optional<engine::Vec2> tipPosition = {};
  std::optional<bool> showTip = {};
};

// A tab as its menu keeps it. The badges are stored here because cells come and go.
struct TabRecord : TabItem {
  bool showNew = false;
};

// The two faces of a tab or a menu entry, with its red dot and its "new" badge.
class TabControlItem : public engine::Node {
public:
  using Picture = std::shared_ptr<engine::Sprite>;

  explicit TabControlItem(std::shared_ptr<TabRecord> record = nullptr);

  // Also makes both badges anew.
  void setNormalTexture(const Picture& picture, bool hasAnimatedTip = false);
  engine::Sprite* getNormalTexture() const { return _normal; }
  void setHighlightedTexture(const Picture& picture);
  engine::Sprite* getHighlightedTexture() const { return _highlighted; }

  void setSelected(bool selected);
  bool getSelected() const { return _selected; }

  // The getters read the record, and are false without one.
  void setTipVisible(bool visible);
  bool isTipVisible() const { return _record && _record->showTip.value_or(false); }
  void setNewTipImgVisible(bool visible);
  bool getNewTipImgVisible() const { return _record && _record->showNew; }

  // Null until there is a normal picture.
  TipPic* getTipImg() const { return _tip; }
  engine::Sprite* getNewTipImg() const { return _newTip; }

private:
  void initNewPic();
  void initTipPic(bool isAnimated);

  std::shared_ptr<TabRecord> _record;
  engine::Sprite* _normal = nullptr;
  engine::Sprite* _highlighted = nullptr;
  engine::Sprite* _newTip = nullptr;
  TipPic* _tip = nullptr;
  bool _selected = false;
};

}  // namespace client
