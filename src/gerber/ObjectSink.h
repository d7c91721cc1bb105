#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "gerber/Shape.h"

namespace gerber {

// The most image objects one layer may hold after step-and-repeat and block flashes (a real
// board has some ten thousand; each costs a few hundred bytes), and the deepest nesting of
// blocks: checked before anything is copied.
inline constexpr std::size_t kMaxObjects = 1'000'000;
inline constexpr int kMaxNesting = 16;

// Where the graphics state puts its objects: the layer, or the innermost block being recorded
// (an aperture block or a step-and-repeat block).
class ObjectSink final {
public:
    void Add(ImageObject object);
    // Adds an empty object to be filled in place, which saves moving it.
    ImageObject& Emplace(ObjectPolarity polarity);
    // Adds copies of objects, each shifted by (dx, dy), with polarities swapped when invert.
    void AddCopies(const std::vector<ImageObject>& objects, Nm dx, Nm dy, bool invert);

    // Starts recording a block; throws SyntaxError beyond kMaxNesting.
    void Open();
    // Ends the innermost block and gives its objects, which are no longer counted.
    std::vector<ImageObject> Close();
    int Depth() const { return static_cast<int>(open_.size()); }

    // Makes room in the layer for count objects (at most kMaxObjects) at once, so that a layer
    // whose size is known roughly is not moved while it grows.
    void Expect(std::size_t count) { layer_.reserve(std::min(count, kMaxObjects)); }

    // Throws SyntaxError when adding count more objects would pass kMaxObjects.
    void Reserve(std::size_t count) const;
    // Counts objects kept elsewhere (a block aperture's) against the limit.
    void Charge(std::size_t count) {
        Reserve(count);
        count_ += count;
    }

    std::vector<ImageObject> TakeLayer() { return std::move(layer_); }

private:
    std::vector<ImageObject>& Current() { return open_.empty() ? layer_ : open_.back(); }

    std::vector<ImageObject> layer_;
    std::vector<std::vector<ImageObject>> open_;
    std::size_t count_ = 0;
};

}  // namespace gerber
