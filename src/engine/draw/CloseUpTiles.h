#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "engine/draw/CloseUpPicture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// The sharp squares of a large picture that the camera closes in on, which the build draws at the zoom
// beside it (`hall.png` has `hall@zoom/tiles.txt` and `hall@zoom/{column}_{row}.png`). It lies over the
// picture's sprite, at its size. Only the tiles under a close-up are read, on the worker threads, ahead of
// the close-up; each shows once its pixels are in and the picture is drawn large enough to need it, so that
// no frame waits for them. While they cover all that the screen shows of the picture, the picture itself is
// not drawn beneath them. `release` lets them all go.
class CloseUpTiles : public Node {
public:
  static constexpr char kName[] = "closeUpTiles";

  // Over the sprite of a picture file, named `kName`; nothing, quietly, when the build drew no tiles of it.
  static CloseUpTiles* over(Sprite& sprite, std::string_view picture);
  // Whether a grid's file can be read at all, whatever picture it lies beside. Throws base::FileError.
  static void requireGrid(const std::filesystem::path& file);

  // The tiles' files, and their grid: squares of `side` points, counted from the picture's top left.
  CloseUpTiles(std::filesystem::path folder, int side, int columns, int rows);

  // Starts reading the tiles under an area of the picture, in its points as its sprite places them; those
  // read before stay.
  void load(const Rect& area);
  void release();

  // Read or being read.
  int tilesHeld() const { return static_cast<int>(_tiles.size()); }
  int tilesShown() const { return static_cast<int>(children().size()); }

private:
  struct Tile {
    CloseUpPicture picture;
    bool isShown = false;
  };

  void onExit() override;

  Rect areaOf(int column, int row) const;
  // Checks every tile under an area, and says whether each passed; false for an area beside the picture.
  bool allUnder(const Rect& area, const std::function<bool(int column, int row)>& check) const;
  void showReadyTiles();
  void hidePicture(bool hide);

  std::filesystem::path _folder;
  int _side, _columns, _rows;
  std::map<std::pair<int, int>, Tile> _tiles;
  Timer _watch;
  bool _hidesPicture = false;
};

}  // namespace engine
