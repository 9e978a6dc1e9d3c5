/*
 * Builds a node with one sprite per bone from an XML armature and moves those sprites by
 * interpolating between timed keys. The constructor adds the sprites first and then reads the
 * movements, because each track finds its bone by name among the children. After that, play picks
 * a movement and a frame timer calls advance, which moves the clock and hands each track to pose.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/render/XmlFile.h"

namespace engine {

Armature::Armature(std::string_view file, std::string_view armature) : _file(file) {
  setAnchor(anchor::kCenter);
  setCascadeColor(true);
  const XmlFile xml(file, "armatures");
  if (!xml) return;
  const auto element = xml.root().find_child_by_attribute("armature", "name", std::string(armature).c_str());
  // Loading goes on with a null element: it has no children, so both loops do nothing and the node
  // stays empty.
  if (!element) base::log::error("{}: holds no armature {}", file, armature);

  for (const auto bone : element.children("bone")) {
    auto* sprite = add<Sprite>(FrameCache::Instance().frame(bone.attribute("frame").value()));
    sprite->setName(bone.attribute("name").value());
    if (bone.attribute("blend").value() == std::string_view("add")) sprite->setBlend(Blend::Add);
  }
  for (const auto movement : element.children("movement")) {
    _movements[movement.attribute("name").value()] = readMovement(movement);
  }
  if (_movements.empty()) return;
  // The map is sorted by name, so the resting pose comes from the alphabetically first movement,
  // not the first in the file.
  for (const Track& track : _movements.begin()->second.tracks) pose(track, 0);
}

Armature::Movement Armature::readMovement(const pugi::xml_node& element) const {
  Movement movement{element.attribute("duration").as_double(), element.attribute("loop").as_bool()};
  for (const auto trackElement : element.children("track")) {
    const char* bone = trackElement.attribute("bone").value();
    Track track{childByName(bone)};
    for (const auto key : trackElement.children("key")) {
      const auto number = [&](const char* name, float absent = 0) {
        return key.attribute(name).as_float(absent);
      };
      track.keys.push_back({number("time"),
                            {number("x"), number("y")},
                            {number("scaleX", 1), number("scaleY", 1)},
                            number("rotation"),
                            number("opacity", 1)});
    }
    // The search in pose needs keys in time order. Keys with equal times keep their file order, so
    // the later one wins from that time on, which makes a jump.
    std::ranges::stable_sort(track.keys, {}, &Key::time);
    // Tracks kept here have at least one key, which pose relies on when it dereferences its search
    // result.
    if (track.bone && !track.keys.empty()) {
      movement.tracks.push_back(std::move(track));
    } else {
      base::log::error("{}: the track of {} has no such bone, or no keys", _file, bone);
    }
  }
  return movement;
}

void Armature::play(std::string_view movement) {
  // Cancelled before the lookup, so an unknown name also stops the movement that is playing.
  _ticker.cancel();
  const auto found = _movements.find(movement);
  if (found == _movements.end()) return base::log::error("{}: holds no movement {}", _file, movement);
  _time = 0;
  // The captured reference stays good because map entries do not move and only the constructor
  // fills the map.
  _ticker = scheduleEachFrame([this, &played = found->second](double dt) { advance(played, dt); });
  // Shows the first pose without waiting for a frame. The ticker is set beforehand because advance
  // may cancel it.
  advance(found->second, 0);
}

void Armature::advance(const Movement& movement, double dt) {
  _time += dt * _speed;
  if (movement.loops && movement.duration > 0) {
    // Keeps the overshoot: with a duration of 2, a time of 2.25 becomes 0.25. A loop without a
    // positive duration takes the other branch, as fmod by zero gives NaN.
    _time = std::fmod(_time, movement.duration);
  } else if (Action::reaches(_time, movement.duration)) {
    _time = movement.duration;
    _ticker.cancel();
  }
  for (const Track& track : movement.tracks) pose(track, _time);
}

void Armature::pose(const Track& track, double time) {
  if (!track.bone) return;
  // Finds the first key later than the time. Before the first key or after the last, both ends are
  // the same key, so t is 0 and that key holds.
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
  const Key& from = next == track.keys.begin() ? *next : *(next - 1);
  const Key& to = next == track.keys.end() ? from : *next;
  const auto t = static_cast<float>(to.time > from.time ? (time - from.time) / (to.time - from.time) : 0);
  track.bone->setPosition(from.position + (to.position - from.position) * t);
  track.bone->setScale(std::lerp(from.scale.x, to.scale.x, t), std::lerp(from.scale.y, to.scale.y, t));
  // Goes straight between the numbers, not the shorter way round: halfway from 350 to 10 is 180.
  track.bone->setRotation(std::lerp(from.rotation, to.rotation, t));
  track.bone->setOpacity(static_cast<int>(std::lround(255 * std::lerp(from.opacity, to.opacity, t))));
}

}  // namespace engine
