#pragma once

#include <memory>

#include "client/view/component/animation/Animation.h"
#include "engine/render/SpriteFrame.h"

namespace client {

// What a resource id stands for, newly built.
struct Res {
  engine::NodePtr node;  // Null for a sheet, and for an id without a row.
  engine::Vec2 offset;   // To add to the place where the node is put.
  double duration = 0;   // How long to wait for the animation.
  bool flipY = false;

  explicit operator bool() const { return node != nullptr; }
  // Null for pictures and particles.
  Animation* getAnimation() const { return dynamic_cast<Animation*>(node.get()); }

  // Adds the node at the position plus its offset and starts its animation. Gives the node, if there is one.
  engine::Node* showIn(engine::Node& parent, engine::Vec2 position = {}, int z = 0) const;
  // The same, with a frame sequence repeating for ever.
  engine::Node* loopIn(engine::Node& parent, engine::Vec2 position = {}, int z = 0) const;
};

// The millions of an id say what it is: 1 a picture file, 2 a sheet, 3 a frame, 4 a skeleton animation,
// 5 a frame sequence, 6 particles, 7 an animated layout. An unknown id is logged.
Res _res(int id);

// The picture of a file's or a frame's id, for a sprite or a button that exists already. Empty for others.
engine::SpriteFrame _resFrame(int id);

}  // namespace client
