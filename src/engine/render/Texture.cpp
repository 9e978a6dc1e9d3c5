#include "engine/render/Texture.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>
#include <type_traits>

#include "engine/render/PixelFile.h"

namespace engine {
namespace {
// A bar that shows another part in every frame must not fill the memory.
constexpr size_t kMaxVariants = 256;
// Areas measured here, beyond those that the build's file gives.
constexpr size_t kMaxMeasured = 1024;
constexpr float kMostMeasuredPixels = 512 * 512;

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
  Texture::Started<std::invoke_result_t<Work>> start(Work work, bool isUrgent) {
    using Result = std::invoke_result_t<Work>;
    // Done once, by a worker or by whoever takes it over first.
    struct Job {
      std::packaged_task<Result()> task;
      std::atomic<bool> isTaken = false;
      void run() {
        if (!isTaken.exchange(true)) task();
      }
    };
    auto job = std::make_shared<Job>();
    job->task = std::packaged_task<Result()>(std::move(work));
    Texture::Started<Result> started{[job] { job->run(); }, job->task.get_future().share()};
    {
      const std::lock_guard lock(_mutex);
      _queue.insert(isUrgent ? _queue.begin() + _urgent++ : _queue.end(), [job] { job->run(); });
    }
    _wake.notify_one();
    return started;
  }

  // Drops the work that no worker has begun, and waits for what they are doing. What was dropped is still
  // done by whoever takes it over.
  void settle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] {
      _queue.clear();
      _urgent = 0;
      return _busy == 0;
    });
  }

private:
  void serve(const std::stop_token& stop) {
    // Decoding a picture leaves SDL's own data for the thread, such as its last error.
    const struct Leaving {
      ~Leaving() { SDL_TLSCleanup(); }
    } leaving;
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(_mutex);
        if (!_wake.wait(lock, stop, [this] { return !_queue.empty(); })) return;
        work = std::move(_queue.front());
        _queue.pop_front();
        _urgent = std::max(_urgent, 1) - 1;
        ++_busy;
      }
      work();
      {
        const std::lock_guard lock(_mutex);
        --_busy;
      }
      _idle.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::condition_variable _idle;
  int _busy = 0;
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

void Texture::settleBackgroundWork() { workers().settle(); }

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
  settleOpening(true);
  if (_unpacking) {
    // The bands that no worker has begun are unpacked here, and those begun are waited for: this thread has
    // nothing else to do, and other pictures' work in the queue may not be needed yet.
    for (auto& band : _unpacking->bands) band.takeOver();
    bool isWhole = true;
    for (auto& band : _unpacking->bands) isWhole = band.result.get() && isWhole;
    if (isWhole) _pixels = std::move(_unpacking->pixels);
    _unpacking.reset();
  }
  if (!_pixels) {
    // The build's file no longer holds the pixels it promised.
    _isFromFile = false;
    _pixels = std::make_shared<const Bitmap>(_makePixels());
  }
  return _pixels;
}

void Texture::startReadingFile() {
  const auto open = [picture = _picture, makePixels = _makePixels]() -> std::shared_ptr<Unpacking> {
    auto unpacking = std::make_shared<Unpacking>();
    const auto file = pixel_file::freshFor(picture());
    auto head = file ? pixel_file::readHead(*file) : std::nullopt;
    // A file of another size was not made from this picture, whatever its date says, and may claim any size.
    const auto pictureSize = head ? pixel_file::pngSize(picture()) : std::nullopt;
    if (pictureSize && (head->width != static_cast<int>(pictureSize->width) ||
                        head->height != static_cast<int>(pictureSize->height))) {
      head.reset();
    }
    if (!head) {
      // Decoded here, since the thread that draws would wait for it all the same.
      unpacking->pixels = std::make_shared<Bitmap>(makePixels());
      return unpacking;
    }
    unpacking->isFromFile = true;
    unpacking->measured = head->measured;
    unpacking->pixels = std::make_shared<Bitmap>(Bitmap::unset(head->width, head->height));
    // Each band reads its own bytes, so that reading goes side by side too.
    for (int band = 0; band < std::ssize(head->bands); ++band) {
      const auto unpack = [pixels = unpacking->pixels, file = *file, spot = head->bands[band],
                           top = band * head->rowsPerBand, rows = head->rowsPerBand] {
        const auto bytes = pixel_file::readBand(file, spot);
        return bytes && pixels->unpack(top, std::min(rows, pixels->height() - top), *bytes);
      };
      unpacking->bands.push_back(workers().start(unpack, true));
    }
    return unpacking;
  };
  _opening = workers().start(open, true);
}

void Texture::settleOpening(bool wait) {
  using namespace std::chrono_literals;
  if (!_opening.result.valid()) return;
  if (!wait && _opening.result.wait_for(0s) != std::future_status::ready) return;
  _opening.takeOver();
  const auto opened = _opening.result.get();
  _opening = {};
  _isFromFile = opened->isFromFile;
  if (_isFromFile) {
    for (const pixel_file::Measured& built : opened->measured)
      _shapes[built.area] = {built.visible, built.opaque};
  }
  _unpacking = std::move(*opened);
}

bool Texture::prepare() {
  if (_pixels || _unpacking || _opening.result.valid()) return false;
  if ((_pixels = _leaving.lock())) return false;
  if (!_packed.valid()) {
    if (!_picture) return false;
    startReadingFile();
    return true;
  }
  _unpacking = Unpacking{};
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
  settleOpening(false);
  if (_opening.result.valid()) return true;
  if (!_unpacking) return false;
  for (const auto& band : _unpacking->bands) {
    if (band.result.wait_for(0s) != std::future_status::ready) return true;
  }
  _unpacking.reset();
  return false;
}

bool Texture::isReady() const {
  using namespace std::chrono_literals;
  if (_pixels) return true;
  const auto isDone = [](const auto& band) { return band.result.wait_for(0s) == std::future_status::ready; };
  if (_opening.result.valid()) {
    return _opening.result.wait_for(0s) == std::future_status::ready &&
           std::ranges::all_of(_opening.result.get()->bands, isDone);
  }
  return _unpacking && std::ranges::all_of(_unpacking->bands, isDone);
}

Rect Texture::pixelArea(const Rect& area) { return pixelAreaOf(area, _size, pixels()->bounds()); }

Rect Texture::pixelAreaOf(const Rect& area, Size points, const Rect& all) {
  if (all.isEmpty() || points.isEmpty()) return {};
  const Vec2 density{all.width / points.width, all.height / points.height};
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

size_t Texture::AreaHash::operator()(const Rect& area) const {
  // Adding zero makes -0 and 0, which are the same area, the same key.
  size_t hash = 0;
  for (const float side : {area.x + 0.f, area.y + 0.f, area.width + 0.f, area.height + 0.f})
    hash = hash * 0x9e3779b97f4a7c15ull + std::bit_cast<uint32_t>(side);
  return hash ^ hash >> 29;
}

Texture::Shape Texture::shapeOf(const Rect& area) {
  if (const auto known = _shapes.find(area); known != _shapes.end()) return known->second;
  // The file that the pixels come from may know it.
  const Bitmap& picture = *pixels();
  if (const auto known = _shapes.find(area); known != _shapes.end()) return known->second;
  if (_measured.size() >= kMaxMeasured) {
    _shapes.erase(_measured.front());
    _measured.pop_front();
  }
  _measured.push_back(area);
  // A large picture is seldom clear at its edges, and would cost a screen's first frame too much to look at.
  const Rect visible = area.width * area.height > kMostMeasuredPixels ? area : picture.visibleBounds(area);
  return _shapes[area] = {visible, visible.isEmpty() ? Rect() : picture.opaqueCore(area)};
}

float Texture::reachOf(const Rect& area) {
  if (const auto known = _reaches.find(area); known != _reaches.end()) return known->second;
  if (_reaches.size() >= kMaxMeasured) _reaches.clear();
  return _reaches[area] = area.isEmpty() ? 0 : pixels()->visibleReach(area);
}

std::optional<Texture::Shape> Texture::knownShapeOf(const Rect& area) const {
  if (const auto known = _shapes.find(area); known != _shapes.end()) return known->second;
  return std::nullopt;
}

size_t Texture::memoryBytes() const {
  using namespace std::chrono_literals;
  size_t bytes = bytesOf(_pixels) + (_unpacking ? bytesOf(_unpacking->pixels) : 0);
  if (_opening.result.valid() && _opening.result.wait_for(0s) == std::future_status::ready)
    bytes += bytesOf(_opening.result.get()->pixels);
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
  _opening = {};
  if (!_makePixels || !_pixels) return;
  if (!_packed.valid() && !_pixels->isEmpty() && !_isFromFile) {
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
    _packed = workers().start(pack, false).result;
  }
  _leaving = std::exchange(_pixels, nullptr);
}

void Texture::discard() {
  _variants.clear();
  _shapes.clear();
  _measured.clear();
  _reaches.clear();
  if (!_makePixels) return;
  _pixels.reset();
  _unpacking.reset();
  _opening = {};
  _isFromFile = false;
  _leaving.reset();
  _packed = {};
}

}  // namespace engine
