#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Weak.h"
#include "engine/draw/CloseUpPicture.h"

namespace engine {

class Sprite;

// The sharp twins of the sheets that a close-up shows, which the build draws at the zoom for that alone
// (`cells.png` has `cells@zoomed.png`), so that they cost their memory only while the camera is closed in.
// It sits in the node that the camera scales. `load` reads the twins of the sheets that the shown sprites
// under that node draw from, on the worker threads: all of them, or those of the sprites that stand in the
// area that the close-up will show. Once a twin's pixels are in and the node is drawn large enough to need
// it, its sprites draw from it, also those that play frames of the sheet, and below that they draw from their
// sheet again. `release` puts every sprite back on its sheet and lets the twins go.
class CloseUpSheets : public Node {
public:
  static constexpr char kName[] = "closeUpSheets";

  // The one in the node, added the first time.
  static CloseUpSheets& of(Node& zoomed);

  // `area` is in the points of the node that the camera scales.
  void load(std::optional<Rect> area = std::nullopt);
  void release();

  // Read or being read.
  int twinsHeld() const { return static_cast<int>(_twins.size()); }
  // Sprites that draw from a twin now.
  int spritesSharp() const;

private:
  struct Twin {
    CloseUpPicture picture;
    bool isReady = false;
  };
  struct Drawn {
    base::Weak<Sprite> sprite;
    TexturePtr sheet;
    Twin* twin;
  };

  void collect(Node& node, const std::optional<Rect>& area);
  void showReadyTwins();

  // By the sheet they stand for; none for a sheet that has no twin.
  std::map<const Texture*, Twin> _twins;
  std::map<const Texture*, bool> _checked;
  std::vector<Drawn> _drawn;
  Timer _watch;
};

}  // namespace engine
