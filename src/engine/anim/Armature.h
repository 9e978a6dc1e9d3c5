#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace pugi {
class xml_node;
}

namespace engine {

// Pictures moved about the node's origin by keyed movements.
class Armature : public Node {
public:
  // A missing file or armature is logged and shows nothing.
  Armature(std::string_view file, std::string_view armature);

  // Starts a movement from its beginning. One that does not loop stays on its last pose.
  void play(std::string_view movement);
  void setSpeedScale(double scale) { _speed = scale; }
  bool isPlaying() const { return _ticker.isActive(); }

private:
  struct Key {
    double time;
    Vec2 position;
    Vec2 scale;
    float rotation;
    float opacity;
  };
  struct Track {
    base::Weak<Node> bone;
    std::vector<Key> keys;
  };
  struct Movement {
    double duration;
    bool loops;
    std::vector<Track> tracks;
  };

  Movement readMovement(const pugi::xml_node& element) const;
  void advance(const Movement& movement, double dt);
  static void pose(const Track& track, double time);

  std::string _file;
  std::map<std::string, Movement, std::less<>> _movements;
  Timer _ticker;
  double _time = 0;
  double _speed = 1;
};

}  // namespace engine
