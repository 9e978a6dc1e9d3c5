#include "engine/draw/CloseUpTiles.h"

#include <fmt/format.h>
#include <cmath>

#include <sstream>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Below this many pixels to the point the plain picture is sharp enough; the tiles would only be reduced.
constexpr float kSharpFrom = 1.6f;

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

Bitmap decodeTile(const fs::path& file) {
  try {
    if (auto pixels = Bitmap::decode(base::readFile(file))) return std::move(*pixels);
    base::log::error("{}: is not a picture", file.string());
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
  }
  return {};
}

// How many points of the screen a point of the node covers, along x.
float drawnScale(const Node& node) {
  const Transform world = node.toWorldTransform();
  return std::hypot(world.a, world.b);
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
  if (!numbers) {
    base::log::error("{}: is no grid of tiles", grid->string());
    return nullptr;
  }
  const auto [zoom, side, columns, rows] = *numbers;
  auto* tiles = sprite.addChild(make<CloseUpTiles>(grid->parent_path(), zoom, side, columns, rows));
  tiles->setName(kName);
  tiles->setSize(sprite.size());
  return tiles;
}

CloseUpTiles::CloseUpTiles(fs::path folder, int zoom, int side, int columns, int rows)
    : _folder(std::move(folder)), _zoom(zoom), _side(side), _columns(columns), _rows(rows) {}

Rect CloseUpTiles::areaOf(int column, int row) const {
  const float x = static_cast<float>(column * _side), fromTop = static_cast<float>(row * _side);
  const float width = std::min<float>(_side, size().width - x);
  const float height = std::min<float>(_side, size().height - fromTop);
  return {x, size().height - fromTop - height, width, height};
}

void CloseUpTiles::load(const Rect& area) {
  const Rect within = area.intersection(localBounds());
  if (within.isEmpty()) return;
  const auto first = [this](float at) { return std::max(0, static_cast<int>(std::floor(at / _side))); };
  const auto last = [this](float at) { return static_cast<int>(std::ceil(at / _side)) - 1; };
  const int left = first(within.x), right = std::min(_columns - 1, last(within.maxX()));
  const int top = first(size().height - within.maxY()),
            bottom = std::min(_rows - 1, last(size().height - within.y));
  for (int column = left; column <= right; ++column) {
    for (int row = top; row <= bottom; ++row) {
      const Rect spot = areaOf(column, row);
      if (spot.isEmpty() || _tiles.contains({column, row})) continue;
      const fs::path file = _folder / fmt::format("{}_{}.png", column, row);
      Tile& tile = _tiles[{column, row}];
      tile.texture = std::make_shared<Texture>(
          spot.size(), [file] { return decodeTile(file); }, [file] { return file; });
      if (!tile.texture->prepare()) tile.decoding = std::async(std::launch::async, decodeTile, file);
    }
  }
  if (!_watch.isActive()) _watch = scheduleEachFrame([this] { showReadyTiles(); });
}

void CloseUpTiles::showReadyTiles() {
  using namespace std::chrono_literals;
  for (auto& [place, tile] : _tiles) {
    if (tile.isShown) continue;
    if (tile.decoding.valid()) {
      if (tile.decoding.wait_for(0s) != std::future_status::ready) continue;
      tile.texture = std::make_shared<Texture>(tile.texture->size(), tile.decoding.get());
    } else if (!tile.texture->isReady()) {
      continue;
    }
    const Rect spot = areaOf(place.first, place.second);
    auto* sprite = addChild(make<Sprite>(SpriteFrame(tile.texture)));
    sprite->setAnchor({0, 0});
    sprite->setPosition(spot.origin());
    tile.isShown = true;
  }
  // While the picture is drawn small, the plain one is as sharp, and the tiles would be reduced each frame.
  setVisible(drawnScale(*this) >= kSharpFrom);
}

void CloseUpTiles::release() {
  _watch.cancel();
  removeAllChildren();
  _tiles.clear();
}

}  // namespace engine
