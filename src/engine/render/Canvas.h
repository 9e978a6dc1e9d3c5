#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// How one picture is drawn.
struct Paint {
  Color color{};
  Blend blend = Blend::Normal;
  bool flipX = false;
  bool flipY = false;
  bool gray = false;
  // For pieces that meet edge to edge: no seam shows when they are turned.
  bool tiled = false;
};

struct KeptDrawing;

// What nodes draw on, in their own space. It only records: a frame that equals the last is never painted.
class Canvas {
public:
  struct State {
    Transform toPixels;
    Rect clip;
    Color tint;
    bool operator==(const State&) const = default;
  };

  // Puts the transform, the clip and the tint back when it ends.
  class Scope {
  public:
    explicit Scope(Canvas& canvas) : _canvas(canvas), _saved(canvas._state) {}
    Scope(const Scope&) = delete;
    ~Scope() { _canvas._state = _saved; }

  private:
    Canvas& _canvas;
    State _saved;
  };

  // Records into `quads` what falls on that many pixels. The origin is their lower left corner.
  Canvas(DrawList& quads, Size pixels, float pixelScale);

  void draw(const SpriteFrame& frame, const Rect& target, const Paint& paint = {});
  // `source` is in points from the texture's top left corner.
  void draw(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
            const Paint& paint = {});
  void fill(const Rect& target, Color color, Blend blend = Blend::Normal);

  void transform(const Transform& transform) { _state.toPixels = _state.toPixels * transform; }
  // Narrows the clip to the box around `area`; false when nothing is left.
  bool clip(const Rect& area);
  Color tint() const { return _state.tint; }
  void setTint(Color tint) { _state.tint = tint; }

  // Where a branch begins on the canvas.
  struct Start {
    State state;
    size_t quads;
    int unkept;
  };
  Start start() const { return {_state, _quads.size(), _unkept}; }
  // Adds again what a branch drew when it was kept, if the canvas stands where it stood then.
  bool replay(const KeptDrawing& kept);
  // What the branch drew since `start` is kept when it drew the same the last time from the same place:
  // a branch that changes, or moves, in every frame is not copied in every frame.
  void remember(std::unique_ptr<KeptDrawing>& kept, const Start& start, bool unchanged);
  // A node that changes by itself was drawn: no branch that holds it can be kept.
  void refuseKeeping() { ++_unkept; }
  // Counts the canvases made. Branches are drawn only on a new canvas, so a node that was marked changed
  // since the last one was made had its ancestors marked too, and the walk up can stop there.
  static uint64_t drawings() { return theDrawings; }
  // Every picture is made again, as at another density: nothing kept from before may be added again.
  static void forgetKeptDrawings() { ++thePictureSet; }
  // A canvas that draws every branch afresh, keeping nothing, to compare with what was kept.
  void drawAfresh() { _afresh = true; }
  bool drawsAfresh() const { return _afresh; }

  // Pixels to the point of the whole canvas, whatever the nodes' scales.
  float pixelScale() const { return _pixelScale; }
  // Whether any of `area` would show, for those whose pictures are costly to make.
  bool shows(const Rect& area) const;

private:
  // `visibleReach` is how far what shows of the picture lies from its middle, as a share of the distance to
  // its corners.
  bool place(Quad& quad, const Rect& target, const Paint& paint, float visibleReach = 1) const;

  DrawList& _quads;
  State _state;
  float _pixelScale;
  // Pixels of pictures that this frame may still look at to learn what of them shows and what is opaque.
  // The rest waits for the next frame and is drawn whole meanwhile, so that a new screen whose pictures
  // came without those facts is not slowed in its first frame.
  float _measurable = kMeasurablePixels;
  static constexpr float kMeasurablePixels = 256 * 256;
  // Branches that drew something unkeepable, or a picture whose shape was not yet known.
  int _unkept = 0;
  bool _afresh = false;
  static inline uint64_t theDrawings = 1;
  static inline uint64_t thePictureSet = 0;
};

// What a branch drew, and from where, kept while nothing in it changes: most of a screen stands still
// while a few things move, and drawing it again is most of a frame's recording.
struct KeptDrawing {
  Canvas::State state;
  DrawList quads;
  uint64_t pictureSet = 0;
  bool holds = false;

  void drop() {
    holds = false;
    quads = {};
  }
};

}  // namespace engine
