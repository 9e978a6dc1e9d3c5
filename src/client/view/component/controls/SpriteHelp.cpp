#include "client/view/component/controls/SpriteHelp.h"

#include "base/Files.h"

namespace client {
using namespace engine;

SpriteFrame createSpriteFrame(const std::string& picture) {
  return picture.starts_with('#') || base::Files::Instance().fullPath(picture) ? SpriteFrame(picture)
                                                                               : SpriteFrame();
}

Node* executeByTag(const Node& node, int tag, const std::function<bool(Node&)>& match,
                   const std::function<void(Node&)>& other) {
  for (const NodePtr& child : std::vector(node.children())) {
    if (child->tag() == tag) {
      if (match(*child)) return child.get();
    } else if (other) {
      other(*child);
    }
  }
  return nullptr;
}

}  // namespace client
