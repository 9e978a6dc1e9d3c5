#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/PixelFile.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture with a size in points. Its pixels, of any density, never change and are made when first drawn.
class Texture {
public:
  Texture(Size size, std::function<Bitmap()> makePixels);
  // Of a picture file, beside which the build may have left its pixels packed (`pixel_file`): they are
  // read in place of decoding the picture whenever they are there, and `makePixels` serves when they are not.
  Texture(Size size, std::function<Bitmap()> makePixels, std::function<std::filesystem::path()> picture);
  Texture(Size size, Bitmap pixels);

  // From rows of red, green, blue and straight alpha bytes, top row first.
  static TexturePtr fromPixels(int width, int height, const uint8_t* rgba, float pixelsPerPoint = 1);

  Size size() const { return _size; }
  const std::shared_ptr<const Bitmap>& pixels();
  // The whole pixels of an area that is given in points.
  Rect pixelArea(const Rect& area);
  // The same for a picture of that size in points whose pixels have those bounds.
  static Rect pixelAreaOf(const Rect& area, Size points, const Rect& pixels);
  // An area of the pixels, grey or halved a number of times; kept for the next call.
  const std::shared_ptr<const Bitmap>& variant(const Rect& area, bool gray, int halvings);
  // What shows of an area of the pixels, and the largest part of it that is wholly opaque.
  struct Shape {
    // The smallest part that holds all that shows of it, empty when nothing does.
    Rect visible;
    // Empty when too little of it is opaque to be worth knowing.
    Rect opaque;
    bool operator==(const Shape&) const = default;
  };
  // Read from the build's file when it measured the area, else measured; kept for the next call, even when
  // the pixels are let go and made again.
  Shape shapeOf(const Rect& area);
  // The shape when it is known without measuring.
  std::optional<Shape> knownShapeOf(const Rect& area) const;
  // `Bitmap::visibleReach` of an area of the pixels, measured once and kept.
  float reachOf(const Rect& area);
  // Of the pixels, those being made and their variants.
  size_t memoryBytes() const;
  // Of the packed copy, once it is made.
  size_t packedBytes() const;
  // Frees the pixels, if they can be made again. Unless the build packed them in a file, they are packed
  // in the background the first time, and later made from that copy.
  void unload();
  // Frees the pixels and their packed copy: they are made from the start when next drawn.
  void discard();
  // Starts making the pixels in the background if they come from a packed copy or a picture file (unpacked
  // from the build's file beside it, or else decoded), so that the pictures of a screen that is being built
  // come back side by side before it is drawn. Says whether it started.
  bool prepare();
  // Frees pixels that were prepared and have not been drawn. Says whether they are still being made.
  bool dropPrepared();
  // Whether drawing it now waits for nothing: its pixels are there, or every band of them is unpacked.
  bool isReady() const;

  // Drops the background work that no worker has begun and waits for what they are doing, so that no
  // picture is read once the engine has ended and its files may be gone. Work that was dropped is still
  // done by whoever draws its picture.
  static void settleBackgroundWork();

  // Work begun on the worker threads. `takeOver` does it on the calling thread, unless a worker has begun it.
  template <class Result>
  struct Started {
    std::function<void()> takeOver;
    std::shared_future<Result> result;
  };

private:
  struct Variant {
    Rect area;
    bool gray;
    int halvings;
    std::shared_ptr<const Bitmap> pixels;
  };

  // Starts unpacking the file that the build left, if there is one for the picture as it is now. Finding
  // the file and reading its head are left to a worker too, so that building a screen waits for no disk.
  void startReadingFile();
  // Takes over what the worker that opened the file started, once it is done, or at once when `wait`.
  void settleOpening(bool wait);

  Size _size;
  std::function<Bitmap()> _makePixels;
  std::function<std::filesystem::path()> _picture;
  std::shared_ptr<const Bitmap> _pixels;
  // Pixels being made from their packed bands, side by side.
  struct Unpacking {
    std::shared_ptr<Bitmap> pixels;
    std::vector<Started<bool>> bands;
    bool isFromFile = false;
    std::vector<pixel_file::Measured> measured;
  };

  // Pixels that were let go while they are being packed, and may be taken back.
  std::weak_ptr<const Bitmap> _leaving;
  // In bands of rows, so that one large picture is unpacked by several threads.
  std::shared_future<std::vector<std::string>> _packed;
  std::optional<Unpacking> _unpacking;
  // The file's unpacking as a worker starts it, or the picture decoded there when the build left no file.
  Started<std::shared_ptr<Unpacking>> _opening;
  // The pixels came from the build's file, so that letting them go needs no packed copy.
  bool _isFromFile = false;
  int _packedWidth = 0;
  int _packedHeight = 0;
  std::vector<Variant> _variants;
  // A sheet is asked for the shape of one of its areas on every quad that draws it, so they are looked up
  // by the area: those that the build measured, as its file gives them, and those measured here.
  struct AreaHash {
    size_t operator()(const Rect& area) const;
  };
  std::unordered_map<Rect, Shape, AreaHash> _shapes;
  // The areas measured here, oldest first, so that the oldest goes when there are too many.
  std::deque<Rect> _measured;
  // Asked for on every quad that turns the area.
  std::unordered_map<Rect, float, AreaHash> _reaches;
};

}  // namespace engine
