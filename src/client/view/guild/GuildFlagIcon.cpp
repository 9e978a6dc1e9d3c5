/*
 * Splits a flag number into its parts and stacks their pictures, centred, on one frame sprite in
 * the order that pictures() gives, so that scaling the frame scales the whole flag.
 */
#include "client/view/guild/GuildFlagIcon.h"

#include "client/manager/ResManager.h"
#include "client/model/guild/Guild.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;

NodePtr makeGuildFlagIcon(int flagNumber, float scale) {
  const GuildFlag flag = Guild::getFlagIconByInt(flagNumber);
  auto icon = make<Sprite>(GuildFlag::kFrame);
  for (const int picture : flag.pictures())
    icon->add<Sprite>(_resFrame(picture))->setPosition(icon->size().center());
  icon->setScale(scale);
  return icon;
}

}  // namespace client
