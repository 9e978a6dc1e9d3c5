#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/PixelFile.h"

namespace engine {
namespace {
// A bar that shows another part in every frame must not fill the memory.
constexpr size_t kMaxVariants = 256;

// A few threads that pack and unpack pixels. Few, since each thread's allocations keep memory of their own.
class Workers {
public:
  Workers() {
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
    for (int i = 0; i < count; ++i) _threads.emplace_back([this](std::stop_token stop) { serve(stop); });
  }
  ~Workers() {
    for (auto& thread : _threads) thread.request_stop();
    _wake.notify_all();
  }

  // Urgent work goes before all that is not.
  template <class Work>
  auto start(Work work, bool isUrgent) {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    {
      const std::lock_guard lock(_mutex);
      _queue.insert(isUrgent ? _queue.begin() + _urgent++ : _queue.end(), [task] { (*task)(); });
    }
    _wake.notify_one();
    return result;
  }

  // Runs the first urgent work on the calling thread, which has to wait for it anyway. Says whether
  // there was any.
  bool help() {
    std::function<void()> work;
    {
      const std::lock_guard lock(_mutex);
      if (_urgent == 0) return false;
      work = std::move(_queue.front());
      _queue.pop_front();
      --_urgent;
    }
    work();
    return true;
  }

private:
  void serve(const std::stop_token& stop) {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(_mutex);
        if (!_wake.wait(lock, stop, [this] { return !_queue.empty(); })) return;
        work = std::move(_queue.front());
        _queue.pop_front();
        _urgent = std::max(_urgent, 1) - 1;
      }
      work();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::deque<std::function<void()>> _queue;
  int _urgent = 0;
  // Last, so that the threads end before what they use.
  std::vector<std::jthread> _threads;
};

Workers& workers() {
  static Workers shared;
  return shared;
}

using pixel_file::rowsPerBand;

size_t bytesOf(const std::shared_ptr<const Bitmap>& pixels) {
  return pixels ? sizeof(uint32_t) * pixels->width() * pixels->height() : 0;
}
}  // namespace

Texture::Texture(Size size, std::function<Bitmap()> makePixels)
    : _size(size), _makePixels(std::move(makePixels)) {}

Texture::Texture(Size size, std::function<Bitmap()> makePixels,
                 std::function<std::filesystem::path()> picture)
    : _size(size), _makePixels(std::move(makePixels)), _picture(std::move(picture)) {}

Texture::Texture(Size size, Bitmap pixels)
    : _size(size), _pixels(std::make_shared<const Bitmap>(std::move(pixels))) {}

TexturePtr Texture::fromPixels(int width, int height, const uint8_t* rgba, float pixelsPerPoint) {
  return std::make_shared<Texture>(Size(width / pixelsPerPoint, height / pixelsPerPoint),
                                   Bitmap::fromRgba(width, height, rgba));
}

const std::shared_ptr<const Bitmap>& Texture::pixels() {
  prepare();
  if (_unpacking) {
    using namespace std::chrono_literals;
    const auto isDone = [](const auto& band) { return band.wait_for(0s) == std::future_status::ready; };
    while (!std::ranges::all_of(_unpacking->bands, isDone) && workers().help()) {
    }
    bool isWhole = true;
    for (auto& band : _unpacking->bands) isWhole = band.get() && isWhole;
    if (isWhole) _pixels = std::move(_unpacking->pixels);
    _unpacking.reset();
  }
  if (!_pixels) _pixels = std::make_shared<const Bitmap>(_makePixels());
  return _pixels;
}

bool Texture::startReadingFile() {
  const auto file = _picture ? pixel_file::freshFor(_picture()) : std::nullopt;
  const auto head = file ? pixel_file::readHead(*file) : std::nullopt;
  if (!head) return false;
  _unpacking.emplace();
  _unpacking->pixels = std::make_shared<Bitmap>(Bitmap::unset(head->width, head->height));
  // Each band reads its own bytes, so that reading goes side by side too.
  for (int band = 0; band < std::ssize(head->bands); ++band) {
    const auto unpack = [pixels = _unpacking->pixels, file = *file, spot = head->bands[band],
                         top = band * head->rowsPerBand, rows = head->rowsPerBand] {
      const auto bytes = pixel_file::readBand(file, spot);
      return bytes && pixels->unpack(top, std::min(rows, pixels->height() - top), *bytes);
    };
    _unpacking->bands.push_back(workers().start(unpack, true));
  }
  return true;
}

bool Texture::prepare() {
  if (_pixels || _unpacking) return false;
  if ((_pixels = _leaving.lock())) return false;
  if (!_packed.valid()) return startReadingFile();
  _unpacking.emplace();
  _unpacking->pixels = std::make_shared<Bitmap>(Bitmap::unset(_packedWidth, _packedHeight));
  const int rows = rowsPerBand(_packedWidth);
  for (int band = 0; band * rows < _packedHeight; ++band) {
    const auto unpack = [pixels = _unpacking->pixels, packed = _packed, band, rows] {
      const int top = band * rows;
      const auto& bands = packed.get();
      return std::ssize(bands) > band &&
             pixels->unpack(top, std::min(rows, pixels->height() - top), bands[band]);
    };
    _unpacking->bands.push_back(workers().start(unpack, true));
  }
  return true;
}

bool Texture::dropPrepared() {
  using namespace std::chrono_literals;
  if (!_unpacking) return false;
  for (const auto& band : _unpacking->bands) {
    if (band.wait_for(0s) != std::future_status::ready) return true;
  }
  _unpacking.reset();
  return false;
}

bool Texture::isReady() const {
  using namespace std::chrono_literals;
  if (_pixels) return true;
  const auto isDone = [](const auto& band) { return band.wait_for(0s) == std::future_status::ready; };
  return _unpacking && std::ranges::all_of(_unpacking->bands, isDone);
}

Rect Texture::pixelArea(const Rect& area) {
  const Rect all = pixels()->bounds();
  if (all.isEmpty() || _size.isEmpty()) return {};
  const Vec2 density{all.width / _size.width, all.height / _size.height};
  const Vec2 low{std::round(area.x * density.x), std::round(area.y * density.y)};
  return all.intersection({low.x, low.y, std::round(area.maxX() * density.x) - low.x,
                           std::round(area.maxY() * density.y) - low.y});
}

const std::shared_ptr<const Bitmap>& Texture::variant(const Rect& area, bool gray, int halvings) {
  for (const Variant& known : _variants) {
    if (known.area == area && known.gray == gray && known.halvings == halvings) return known.pixels;
  }
  Bitmap made = pixels()->cropped(area);
  for (int i = 0; i < halvings; ++i) made = made.halved();
  if (gray) made.makeGray();
  if (_variants.size() >= kMaxVariants) _variants.erase(_variants.begin());
  _variants.push_back({area, gray, halvings, std::make_shared<const Bitmap>(std::move(made))});
  return _variants.back().pixels;
}

std::optional<int> Texture::opaqueInset(const Rect& area) {
  for (const auto& [known, inset] : _insets) {
    if (known == area) return inset;
  }
  const Bitmap& picture = *pixels();
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
  // Any inset deeper than this leaves too little to be worth knowing.
  const int deepest = std::min(width, height) / 4;
  int inset = 0;
  for (int y = 0; y < height && inset <= deepest; ++y) {
    const uint32_t* row = picture.row(top + y) + left;
    // A pixel that is not opaque needs the inset to pass it, so only the rest of the row can ask for more.
    const int fromEdges = std::min(y, height - 1 - y);
    if (fromEdges < inset) {
      continue;
    }
    for (int x = inset; x < width - inset; ++x) {
      if (row[x] >> 24 != 0xff) inset = std::max(inset, std::min({x, width - 1 - x, fromEdges}) + 1);
    }
  }
  const std::optional<int> found = inset <= deepest ? std::optional(inset) : std::nullopt;
  if (_insets.size() >= kMaxVariants) _insets.erase(_insets.begin());
  _insets.emplace_back(area, found);
  return found;
}

size_t Texture::memoryBytes() const {
  size_t bytes = bytesOf(_pixels) + (_unpacking ? bytesOf(_unpacking->pixels) : 0);
  for (const Variant& known : _variants) bytes += bytesOf(known.pixels);
  return bytes;
}

size_t Texture::packedBytes() const {
  using namespace std::chrono_literals;
  if (!_packed.valid() || _packed.wait_for(0s) != std::future_status::ready) return 0;
  size_t bytes = 0;
  for (const std::string& band : _packed.get()) bytes += band.size();
  return bytes;
}

void Texture::unload() {
  // The opaque insets are kept: the pixels made again are the same.
  _variants.clear();
  _unpacking.reset();
  if (!_makePixels || !_pixels) return;
  const bool inFile = _picture && pixel_file::freshFor(_picture());
  if (!_packed.valid() && !_pixels->isEmpty() && !inFile) {
    _packedWidth = _pixels->width();
    _packedHeight = _pixels->height();
    // The pixels are let go as soon as they are packed, not when the result is.
    const auto pack = [pixels = _pixels]() mutable {
      std::vector<std::string> bands;
      const int rows = rowsPerBand(pixels->width());
      for (int top = 0; top < pixels->height(); top += rows)
        bands.push_back(pixels->packed(top, std::min(rows, pixels->height() - top)));
      pixels.reset();
      return bands;
    };
    _packed = workers().start(pack, false).share();
  }
  _leaving = std::exchange(_pixels, nullptr);
}

void Texture::discard() {
  _variants.clear();
  _insets.clear();
  if (!_makePixels) return;
  _pixels.reset();
  _unpacking.reset();
  _leaving.reset();
  _packed = {};
}

}  // namespace engine
