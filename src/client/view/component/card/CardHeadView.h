/*
 * Holds a card together with the nodes that draw it, and keeps much of its state in those nodes.
 * Whether the head is locked, selected or without its border is read back from a node's
 * visibility, not from a flag. The level and the click have members of their own, because they
 * must outlast a change of card. The node pointers are filled while the constructor loads the
 * layout, which lets the inline methods use them untested.
 */
#pragma once

#include <optional>

#include "base/Callback.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
class Menu;
class Sprite;
}  // namespace engine

namespace client {

// A general's square head, 100 x 100 about its origin, with grade, troop and level; or an empty slot.
class CardHeadView : public BaseView {
public:
  static constexpr int kDefaultClickPriority = -1128;

  explicit CardHeadView(CardPtr card = nullptr);

  // Null shows the empty slot.
  void setCard(CardPtr card);
  const CardPtr& getCard() const { return _cardModel; }
  // A fresh card of level 1.
  void setCardByConfigId(int configId);
  // Changes the picture alone; getCard still gives the same card.
  void setIconWithUnitHeadPicId(int resourceId);
  // 0 shows a question mark.
  void setIconWithConfigId(int configId);
  // Sets the frame of the portrait sprite, not the picture inside the portrait node.
  void setThumbnailTextureName(const std::string& frameName);
  // Leaves the portrait and the border.
  void hideCardDetails();

  // The level blinks unless this is switched off.
  void setLvFadeEnabled(bool isEnabled);
  bool getLvFadeEnabled() const { return _isLvFadeEnabled; }
  void setLvVisible(bool isVisible);
  bool getLvVisible() const { return _isLvVisible.value_or(true); }
  // Holds until the next setCard, which writes the level or clears it.
  void setLvStr(const std::string& text);

  // Hides the node and not its content, so a border that setCard draws meanwhile stays hidden too.
  void setIsHideBoard(bool isHidden) { _nodeBorder->setVisible(!isHidden); }
  bool getIsHideBoard() const { return !_nodeBorder->isVisible(); }
  void setLocked(bool isLocked);
  bool getLocked() const { return _spriteLock->isVisible(); }
  // An empty slot and hideCardDetails both take the mark away again.
  void setSelected(bool isSelected) { _isSelectedIcon->setVisible(isSelected); }
  bool getSelected() const { return _isSelectedIcon->isVisible(); }

  // A click opens the card's face, or calls the callback instead.
  void enableClick(bool isEnabled);
  void setClickCallback(base::Callback<void(CardPtr)> callback) { _clickCallback = std::move(callback); }
  void setHeadClickPriority(int priority);
  // Does nothing before enableClick(true), even when called directly.
  void onClickHeadCallBack();

  engine::Size getContentSize() const { return size(); }
  float getWidth() const { return getContentSize().width; }
  float getHeight() const { return getContentSize().height; }
  engine::Node& getHeadContainer() const { return *_headContainer; }
  engine::Node& getPortraitNode() const { return *_portraitNode; }
  engine::Node& getLevelGroup() const { return *_nodeLevelCon; }

private:
  void showEmptySlot();
  void showTroop();
  void showPortrait(bool isShown);
  void hideLevel();
  void blinkLevel();

  // Null for an empty slot.
  CardPtr _cardModel;
  int _configId = 0;
  bool _isEnableClick = false;
  bool _isLvFadeEnabled = true;
  // Has no value until setLvVisible is called. getLvVisible reads that as true, while
  // setLvFadeEnabled starts a fade only for an explicit true.
  std::optional<bool> _isLvVisible;
  base::Callback<void(CardPtr)> _clickCallback;
  engine::Node* _headContainer = nullptr;
  engine::Node* _portraitNode = nullptr;
  engine::Sprite* _spritePortrait = nullptr;
  engine::Node* _nodeBorder = nullptr;
  engine::Node* _nodeJobPlace = nullptr;
  engine::Node* _nodeLevelCon = nullptr;
  engine::Node* _spriteLv = nullptr;
  engine::Node* _marshalIcon = nullptr;
  engine::Node* _jiaSprite = nullptr;
  engine::Node* _spriteLock = nullptr;
  engine::Node* _isSelectedIcon = nullptr;
  engine::BitmapLabel* _labelLevel = nullptr;
  engine::Menu* _clickHeadMenu = nullptr;
};

}  // namespace client
