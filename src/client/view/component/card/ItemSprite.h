#pragma once

#include <optional>

#include "base/Callback.h"
#include "client/model/item/Reward.h"
#include "engine/scene/Node.h"

// The square icon of any reward: `row->addChild(getItemSprite(reward, {.touch = ItemTouch{-300}}))`.
namespace client {

inline constexpr float kItemIconSide = 95;
// Of the count, a BitmapLabel.
inline constexpr int kItemCountTag = 100;
inline constexpr char kCountFont[] = "client/widget/words/card_name/number_skillup.fnt";
inline constexpr char kChipMark[] = "img/common/suipian.png";

// A touch on the icon opens its tooltip, or calls `callbackFunc` instead. It is never claimed.
struct ItemTouch {
  int priority = 0;
  base::Callback<void(engine::Node& picture, int configId, engine::Vec2 offset)> callbackFunc = {};
};

struct ItemSpriteOptions {
  bool showCount = false;  // Writes a count of 1 too.
  std::optional<ItemTouch> touch = {};
};

// A node of 95 x 95 whose parts are centred on its origin. With an `iconId` it shows that picture alone.
engine::NodePtr getItemSprite(const GainedItem& item, const ItemSpriteOptions& options = {});
engine::NodePtr getItemSprite(const Reward& reward, const ItemSpriteOptions& options = {});

}  // namespace client
