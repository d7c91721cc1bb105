#pragma once

#include <gtest/gtest.h>

#include "ImageDifference.h"

namespace testsupport {

// EXPECT_PRED_FORMAT2(SameImage, got, want): fails with where the two bitmaps differ.
inline ::testing::AssertionResult SameImage(const char* gotText, const char* wantText,
                                            const raster::Bitmap& got, const raster::Bitmap& want) {
    const ImageDifference difference = CompareImages(got, want);
    if (difference.Same()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << gotText << " differs from " << wantText << ": " << difference.Describe();
}

// EXPECT_PRED_FORMAT1(NoDifference, CompareArea(...)): for comparisons of part of an image.
inline ::testing::AssertionResult NoDifference(const char* text,
                                               const ImageDifference& difference) {
    if (difference.Same()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << text << ": " << difference.Describe();
}

}  // namespace testsupport
