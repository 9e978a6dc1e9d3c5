/*
 * Turns <animate> and <frames> attributes into track functions that a Timeline calls with the
 * current time. Keys are parsed once, when the tracks are added; each call then only finds the
 * value for its time and shows it. Each property has a row in a table that says how to read a key
 * into floats and how to apply them to the node. Tracks hold their node weakly and do nothing once
 * it is gone.
 */
#include "engine/layout/Tracks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/Weak.h"
#include "engine/action/Easing.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

using Channels = std::array<float, 3>;

// One point in time with the value reached there. A property that needs fewer than three channels
// leaves the rest at 0.
struct Key {
  double time = 0;
  Channels value{};
  // On the way to the next key; none is even.
  Curve curve;
};

// What can be animated: how a key's value is read, and how it is shown.
struct Property {
  std::string_view name;
  // Runs while keys are parsed, and gets the node because positions depend on its parent's size.
  Channels (*read)(const Value& value, const Node& node);
  void (*show)(Node& node, Channels value);
};

Channels channels(Vec2 pair) { return {pair.x, pair.y}; }
// A node without a parent measures shares against its own size.
Size parentSize(const Node& node) { return node.parent() ? node.parent()->size() : node.size(); }
Channels readNumber(const Value& value, const Node&) { return {value.number()}; }
Channels readPair(const Value& value, const Node&) { return channels(value.pair()); }
void showPosition(Node& node, Channels at) { node.setPosition(at[0], at[1]); }

// Tracks are added in this order. As pos and move both set the position, move has the last word
// when an element animates both.
constexpr Property kProperties[] = {
    {"pos", [](const Value& value, const Node& node) { return channels(value.point(parentSize(node))); },
     showPosition},
    {"move",
     [](const Value& value, const Node& node) {
       // Relative to where the node stands when the keys are read, so it must be placed before. At
       // (100, 50), "20 0" becomes (120, 50).
       return channels(node.position() + value.point(parentSize(node)));
     },
     showPosition},
    {"scale", readPair, [](Node& node, Channels by) { node.setScale(by[0], by[1]); }},
    {"rotation", readNumber, [](Node& node, Channels by) { node.setRotation(by[0]); }},
    {"skew", readPair,
     [](Node& node, Channels by) {
       node.setSkew({by[0], by[1]});
     }},
    {"opacity", readNumber, [](Node& node, Channels to) { node.setOpacity(static_cast<int>(to[0])); }},
    {"color",
     [](const Value& value, const Node&) {
       const Color color = value.color();
       return Channels{1.f * color.r, 1.f * color.g, 1.f * color.b};
     },
     [](Node& node, Channels to) { node.setColor(Color(to[0], to[1], to[2])); }},
    {"visible", [](const Value& value, const Node&) { return Channels{value.flag() ? 1.f : 0.f}; },
     [](Node& node, Channels to) { node.setVisible(to[0] > 0); }},
};

// A share of 0 keeps the value of the last key until the next one is reached.
double hold(double) { return 0; }

// None when the word names no easing.
Curve curveNamed(std::string_view word, std::optional<float> parameter) {
  constexpr float kDefaultRate = 2;
  // One optional number serves both families: it is the rate for "in 3" and the period for
  // "elastic-out 0.4". The other easings ignore it.
  const double rate = parameter.value_or(kDefaultRate), period = parameter.value_or(curve::kElasticPeriod);
  const std::pair<std::string_view, Curve> curves[] = {
      {"hold", hold},
      {"in", curve::rateIn(rate)},
      {"out", curve::rateOut(rate)},
      {"in-out", curve::rateInOut(rate)},
      {"sine-in", curve::sineIn},
      {"sine-out", curve::sineOut},
      {"sine-in-out", curve::sineInOut},
      {"expo-in", curve::exponentialIn},
      {"expo-out", curve::exponentialOut},
      {"expo-in-out", curve::exponentialInOut},
      {"elastic-in", curve::elasticIn(period)},
      {"elastic-out", curve::elasticOut(period)},
      {"elastic-in-out", curve::elasticInOut(period)},
      {"bounce-in", curve::bounceIn},
      {"bounce-out", curve::bounceOut},
      {"bounce-in-out", curve::bounceInOut},
  };
  for (const auto& [name, curve] : curves) {
    if (name == word) return curve;
  }
  return {};
}

// Reads "seconds: value", optionally followed by an easing and its number. "0.5: 100 20 out 3"
// gives time 0.5, value "100 20" and the curve "out" with rate 3, which shapes the way to the next
// key.
Key readKey(const Value& text, const Property& property, const Node& node) {
  const auto halves = text.parts(':');
  if (halves.size() != 2) text.fail("\"seconds: value\"");
  // visible holds by default because anything above 0 is shown: an even change from false to true
  // would appear right after the first key.
  Key key{.time = halves[0].number(), .curve = property.name == "visible" ? hold : Curve()};

  std::string_view value = halves[1].raw();
  const auto words = halves[1].parts();
  // The first word is skipped, as it belongs to the value and may itself start with a letter, like
  // "true" or a colour's name.
  const auto easing = std::find_if(words.begin() + 1, words.end(), [](const Value& word) {
    return word.raw().front() >= 'a' && word.raw().front() <= 'z';
  });
  if (easing != words.end()) {
    key.curve = curveNamed(easing->raw(),
                           easing + 1 == words.end() ? std::nullopt : std::optional(easing[1].number()));
    if (!key.curve) easing->fail("an easing");
    // Takes all text before the easing. This works because both views point into the same string;
    // split is used here just to trim the blanks.
    value = split({value.data(), easing->raw().data()}, ';').front();
  }
  key.value = property.read(text.part(value), node);
  return key;
}

// Needs at least one key, in order of time; addTracks checks both. Times outside the keys give the
// first or last value. With keys 1: 10 and 3: 20, time 1.5 is a share of 0.25 and gives 12.5.
Channels valueAt(const std::vector<Key>& keys, double time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = next[-1];
  // The divisor is above 0 even when keys share a time, since next is strictly later than time and
  // last is not.
  const double even = (time - last.time) / (next->time - last.time);
  const auto share = static_cast<float>(last.curve ? last.curve(even) : even);
  Channels value = last.value;
  for (size_t i = 0; i < value.size(); ++i) value[i] += (next->value[i] - value[i]) * share;
  return value;
}

}  // namespace

void addTracks(Timeline& timeline, Node& node, Properties& animate) {
  for (const Property& property : kProperties) {
    const auto text = animate[property.name];
    if (!text) continue;
    std::vector<Key> keys;
    for (const Value& key : text->parts(';')) keys.push_back(readKey(key, property, node));
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
      text->fail("keys in the order of time");

    // Must precede the lambda below, which moves the keys away. The maximum keeps a longer track
    // from being cut short.
    timeline.duration = std::max(timeline.duration, keys.back().time);
    timeline.tracks.push_back(
        [keys = std::move(keys), show = property.show, target = base::Weak<Node>(&node)](double time) {
          if (target) show(*target, valueAt(keys, time));
        });
  }
}

void addFrameTrack(Timeline& timeline, Sprite& sprite, Properties& frames) {
  const std::string stem = frames.required("of").string();
  const auto count = static_cast<int>(frames.required("count").number());
  const auto at = frames["at"];
  const double start = at ? at->number() : 0, length = frames.required("length").number();
  // The track divides by the length.
  if (length <= 0) frames.required("length").fail("a time above 0");
  std::vector<SpriteFrame> pictures;
  // Numbers start at 1 and have at least two digits: the stem "walk" gives "#walk_01.png",
  // "#walk_02.png" and so on.
  for (int number = 1; number <= count; ++number)
    pictures.emplace_back(fmt::format("#{}_{:02}.png", stem, number));

  timeline.duration = std::max(timeline.duration, start + length);
  timeline.tracks.push_back([=, target = base::Weak<Sprite>(&sprite)](double time) {
    if (!target) return;
    // The end is exclusive, so the sprite is hidden at exactly start + length. A count of 0 keeps
    // it hidden and the empty list untouched.
    target->setVisible(time >= start && time < start + length && count > 0);
    // With 4 pictures, start 1 and length 2, time 2.2 gives 2.4 and so index 2, the third picture.
    // The minimum guards against rounding up to count.
    if (target->isVisible())
      target->setFrame(pictures[std::min(count - 1, static_cast<int>((time - start) / length * count))]);
  });
}

}  // namespace engine
