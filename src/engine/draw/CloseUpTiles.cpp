#include "engine/draw/CloseUpTiles.h"

#include <fmt/format.h>
#include <cmath>

#include <sstream>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The build draws tiles at a few times the picture's size, each of a hundred points or so.
constexpr int kMostZoom = 8;
constexpr int kSmallestSide = 16;

// "zoom=3 side=128 columns=6 rows=10"; nothing when a number is missing or makes no sense.
std::optional<std::array<int, 4>> readGrid(const fs::path& file) {
  std::map<std::string, int> numbers;
  std::istringstream words(base::readFile(file));
  for (std::string word; words >> word;) {
    const auto equals = word.find('=');
    if (equals == std::string::npos) return std::nullopt;
    try {
      numbers[word.substr(0, equals)] = std::stoi(word.substr(equals + 1));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  std::array<int, 4> grid{};
  for (int i = 0; const char* name : {"zoom", "side", "columns", "rows"}) {
    const auto found = numbers.find(name);
    if (found == numbers.end() || found->second <= 0) return std::nullopt;
    grid[i++] = found->second;
  }
  return grid;
}

// A grid is the build's only when its squares just cover the picture: any other would have a close-up look
// for tiles that are not there, as many as its numbers say.
bool fits(const std::array<int, 4>& grid, Size picture) {
  const auto [zoom, side, columns, rows] = grid;
  const auto squaresAcross = [side](float length) { return static_cast<int>(std::ceil(length / side)); };
  return zoom <= kMostZoom && side >= kSmallestSide && columns == squaresAcross(picture.width) &&
         rows == squaresAcross(picture.height);
}

}  // namespace

CloseUpTiles* CloseUpTiles::over(Sprite& sprite, std::string_view picture) {
  const fs::path name(picture);
  const std::string folder = (name.parent_path() / (name.stem().string() + "@zoom")).string();
  const auto grid = base::Files::Instance().fullPath(folder + "/tiles.txt");
  if (!grid) return nullptr;
  std::optional<std::array<int, 4>> numbers;
  try {
    numbers = readGrid(*grid);
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
  if (!numbers || !fits(*numbers, sprite.size())) {
    base::log::error("{}: is no grid of tiles for its picture", grid->string());
    return nullptr;
  }
  // The zoom is in the tiles' pixels, which are drawn at the size of the part of the picture they show.
  const auto [zoom, side, columns, rows] = *numbers;
  auto* tiles = sprite.addChild(make<CloseUpTiles>(grid->parent_path(), side, columns, rows));
  tiles->setName(kName);
  tiles->setSize(sprite.size());
  return tiles;
}

void CloseUpTiles::requireGrid(const fs::path& file) {
  if (!readGrid(file)) throw base::FileError(file, "is no grid of tiles");
}

CloseUpTiles::CloseUpTiles(fs::path folder, int side, int columns, int rows)
    : _folder(std::move(folder)), _side(side), _columns(columns), _rows(rows) {}

Rect CloseUpTiles::areaOf(int column, int row) const {
  const float x = static_cast<float>(column * _side), fromTop = static_cast<float>(row * _side);
  const float width = std::min<float>(_side, size().width - x);
  const float height = std::min<float>(_side, size().height - fromTop);
  return {x, size().height - fromTop - height, width, height};
}

bool CloseUpTiles::allUnder(const Rect& area, const std::function<bool(int, int)>& check) const {
  const Rect within = area.intersection(localBounds());
  if (within.isEmpty()) return false;
  const auto first = [this](float at) { return std::max(0, static_cast<int>(std::floor(at / _side))); };
  const auto last = [this](float at) { return static_cast<int>(std::ceil(at / _side)) - 1; };
  const int left = first(within.x), right = std::min(_columns - 1, last(within.maxX()));
  const int top = first(size().height - within.maxY()),
            bottom = std::min(_rows - 1, last(size().height - within.y));
  bool all = true;
  for (int column = left; column <= right; ++column) {
    for (int row = top; row <= bottom; ++row) {
      if (!areaOf(column, row).isEmpty()) all = check(column, row) && all;
    }
  }
  return all;
}

void CloseUpTiles::load(const Rect& area) {
  allUnder(area, [this](int column, int row) {
    if (!_tiles.contains({column, row}))
      _tiles[{column, row}].picture = {_folder / fmt::format("{}_{}.png", column, row),
                                       areaOf(column, row).size()};
    return true;
  });
  if (!_tiles.empty() && !_watch.isActive()) _watch = scheduleEachFrame([this] { showReadyTiles(); });
}

void CloseUpTiles::showReadyTiles() {
  for (auto& [place, tile] : _tiles) {
    if (tile.isShown || !tile.picture.isReady()) continue;
    const Rect spot = areaOf(place.first, place.second);
    auto* sprite = addChild(make<Sprite>(SpriteFrame(tile.picture.texture())));
    sprite->setAnchor({0, 0});
    sprite->setPosition(spot.origin());
    tile.isShown = true;
  }
  setVisible(drawnScale(*this) >= kCloseUpFrom);
  // Where the tiles cover all that the screen shows of the picture, the picture beneath them is not drawn.
  const Rect seen = toWorldTransform().inverse().bounds({Vec2(), screenSize()});
  hidePicture(isVisible() && allUnder(seen, [this](int column, int row) {
                const auto tile = _tiles.find({column, row});
                return tile != _tiles.end() && tile->second.isShown;
              }));
}

void CloseUpTiles::hidePicture(bool hide) {
  Node& picture = *parent();
  if (hide == _hidesPicture || (hide && (picture.opacity() != 255 || !picture.isVisible()))) return;
  _hidesPicture = hide;
  // Its opacity then no longer reaches the tiles, which stay as they are.
  picture.setCascadeOpacity(!hide);
  picture.setOpacity(hide ? 0 : 255);
}

void CloseUpTiles::release() {
  _watch.cancel();
  if (parent()) hidePicture(false);
  removeAllChildren();
  _tiles.clear();
}

void CloseUpTiles::onExit() {
  // The picture is whole again, whatever becomes of the tiles.
  if (parent()) hidePicture(false);
}

}  // namespace engine
