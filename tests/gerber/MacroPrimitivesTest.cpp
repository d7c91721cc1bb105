// Every macro primitive, each rotated by 90 degrees: the Gerber format turns a primitive about
// the macro's origin, not about its own centre, so each lands above its flash point.
#include <gtest/gtest.h>

#include "LayerPixels.h"
#include "gerber/Rasterizer.h"

using namespace gerber;
using namespace gerber_test;

namespace {

Sdf Thermal(double cx, double cy) {
    return Minus(Minus(Minus(Disk(cx, cy, 1), Disk(cx, cy, 0.5)), Rectangle(cx, cy, 2, 0.2)),
                 Rectangle(cx, cy, 0.2, 2));
}

Sdf Moire(double cx, double cy) {
    const Sdf rings = Union(Minus(Disk(cx, cy, 1.2), Disk(cx, cy, 1.0)),
                            Minus(Disk(cx, cy, 0.8), Disk(cx, cy, 0.6)));
    return Union(rings, Union(Rectangle(cx, cy, 1.4, 0.05), Rectangle(cx, cy, 0.05, 1.4)));
}

}  // namespace

TEST(MacroPrimitivesTest, EachPrimitiveTurnsAboutTheMacroOrigin) {
    struct Primitive {
        const char* Name;
        double FlashX;
        Sdf Shape;
    };
    const Primitive primitives[] = {
        {"circle 1", 0, Disk(0, 1, 0.6)},
        {"vector line 20", 3, Rectangle(3, 0.9, 0.2, 0.8)},
        {"centre line 21", 6, Rectangle(6, 1, 0.4, 0.8)},
        {"lower-left line 22", 9, Rectangle(9, 1, 0.4, 0.8)},
        {"outline 4", 12, ConvexPolygon({{12.3, 0.6}, {12.3, 1.4}, {11.5, 0.6}})},
        {"polygon 5", 15, ConvexPolygon({{15, 0.6}, {15.4, 1}, {15, 1.4}, {14.6, 1}})},
        {"thermal 7", 18, Thermal(18, 1)},
        {"moire 6", 21, Moire(21, 1)},
        {"variables and exposure off", 24, Minus(Disk(25, 0, 0.6), Disk(25, 0, 0.3))},
    };
    const Layer layer = ReadFixture("macro-primitives.gbr");
    ASSERT_EQ(layer.Objects.size(), std::size(primitives));
    for (const Primitive& primitive : primitives) {
        SCOPED_TRACE(primitive.Name);
        // Each primitive alone in a frame around its flash point, at 0.05 mm a pixel.
        const RasterFrame frame = Frame(primitive.FlashX - 1, 2, 60, 60, 508);
        Layer one;
        one.Objects.push_back(layer.Objects[static_cast<std::size_t>(&primitive - primitives)]);
        const Comparison result =
            CompareWithShape(RasterizeLayer(one, frame), frame, primitive.Shape);
        EXPECT_TRUE(result.Wrong.empty())
            << result.Wrong.size() << " pixels differ, first " << result.Wrong.front();
        EXPECT_GT(result.Inside, 20);
    }
}
