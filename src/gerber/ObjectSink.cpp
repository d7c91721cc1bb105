/*
 * Gathers image objects in the layer or, while blocks are open, in the innermost one, with a
 * single count over all of them. Every addition passes Reserve before it touches a list or the
 * count, so a refused one changes neither. Open and Close work as a stack, and Close needs an open
 * block.
 */
#include "gerber/ObjectSink.h"

#include <string>

#include "gerber/Affine.h"
#include "gerber/SyntaxError.h"

namespace gerber {

void ObjectSink::Reserve(std::size_t count) const {
    // Subtracting cannot wrap, since count_ never passes kMaxObjects, whereas count_ + count
    // could. At 999,990 objects, 10 more pass and 11 throw.
    if (count > kMaxObjects - count_) {
        throw SyntaxError("mehr als " + std::to_string(kMaxObjects) + " Bildelemente");
    }
}

void ObjectSink::Add(ImageObject object) {
    Reserve(1);
    ++count_;
    Current().push_back(std::move(object));
}

// The reference holds only until the same list grows again.
ImageObject& ObjectSink::Emplace(ObjectPolarity polarity) {
    Reserve(1);
    ++count_;
    ImageObject& object = Current().emplace_back();
    object.Polarity = polarity;
    return object;
}

void ObjectSink::AddCopies(const std::vector<ImageObject>& objects, Nm dx, Nm dy, bool invert) {
    // Checks the whole batch first, so that it is copied entirely or not at all; Add then counts
    // each copy.
    Reserve(objects.size());
    for (const ImageObject& object : objects) {
        ImageObject copy = object;
        ShiftParts(copy.Parts, dx, dy);
        if (invert) {
            copy.Polarity = copy.Polarity == ObjectPolarity::Dark ? ObjectPolarity::Clear
                                                                  : ObjectPolarity::Dark;
        }
        Add(std::move(copy));
    }
}

void ObjectSink::Open() {
    if (Depth() >= kMaxNesting) {
        throw SyntaxError("Blöcke tiefer als " + std::to_string(kMaxNesting) +
                          " Stufen verschachtelt");
    }
    open_.emplace_back();
}

std::vector<ImageObject> ObjectSink::Close() {
    std::vector<ImageObject> objects = std::move(open_.back());
    open_.pop_back();
    count_ -= objects.size();
    return objects;
}

}  // namespace gerber
