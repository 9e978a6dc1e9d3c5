#pragma once

#include <optional>
#include <string>

#include "base/Weak.h"
#include "client/model/item/ItemLists.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

namespace client {

// Where a bubble's arrow sits: near one end of its lower or upper edge, or (LeftLeft, RightRight) on a side.
enum class TipDir {
  LeftDown,
  RightDown,
  LeftUp,
  RightUp,
  LeftLeftUp,
  LeftLeftDown,
  RightRightUp,
  RightRightDown
};

struct TipOptions {
  // From the anchor's position; without it the bubble stands above the anchor.
  std::optional<engine::Vec2> offset = {};
  std::optional<TipDir> direction = {};
  // Shows a card or a piece as the tables describe it, even if the player owns one.
  bool byConfigOnly = false;
  // What to show in place of a search by config id.
  CardPtr card = {};
  EquipmentPtr equipment = {};
};

struct StringTipOptions {
  engine::Size size{640, 100};  // Of the label; a height of 0 grows with the text.
  engine::Color color = engine::colors::kWhite;
  std::optional<engine::Vec2> offset = {};
  int priority = -300;
  bool swallows = false;
  TipDir direction = TipDir::LeftDown;
  // Puts the bubble on the scene, over the node; otherwise it is the node's child, at the offset.
  bool inWorld = false;
};

// A speech bubble that goes at the next touch, and the way to the detail of any config id.
class TipsInfo : public engine::Layer {
public:
  static constexpr int kDefaultPriority = -300;

  // A bubble for an item or a resource, which needs an anchor; the card face for a general or equipment.
  static void showTip(const engine::Node* anchor, std::optional<int> configId,
                      const TipOptions& options = {});
  // The text may hold markup.
  static void showStringTip(const std::string& text, engine::Node& node,
                            const StringTipOptions& options = {});

  TipsInfo();

  void regTouchEvent(int priority = kDefaultPriority, bool swallows = false);
  // Both give whether the bubble was built.
  bool initRichLabelTip(const std::string& markup, engine::Vec2 point, std::optional<TipDir> direction = {});
  bool initLabelTip(const std::string& text, engine::Vec2 point, engine::Size size, engine::Color color,
                    TipDir direction = TipDir::LeftDown);
  static void initArrowDirection(engine::Node& bubble, TipDir direction);

private:
  bool buildBubble(const std::shared_ptr<engine::Label>& label, int labelZ, engine::Vec2 point,
                   TipDir direction);
  void keepOnScreen();
  void dismiss();

  engine::Node* _bubble = nullptr;
  bool _isLeaving = false;
};

}  // namespace client
