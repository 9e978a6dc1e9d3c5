/*
 * Looks for a picture file before making its frame, while a name that begins with "#" is passed on
 * unchecked.
 */
#include "client/view/component/controls/SpriteHelp.h"

#include "base/Files.h"

namespace client {
using namespace engine;

SpriteFrame createSpriteFrame(const std::string& picture) {
  return picture.starts_with('#') || base::Files::Instance().fullPath(picture) ? SpriteFrame(picture)
                                                                               : SpriteFrame();
}

}  // namespace client
