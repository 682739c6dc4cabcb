// Test support: point lists compared point by point, each failing point shown.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "frame/host/geometry.h"

inline void ExpectPoints(const std::vector<Point3d>& actual, const std::vector<Point3d>& expected,
                         double tolerance = 1e-9) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(actual[i].Equal(expected[i], tolerance))
            << "point " << i << ": " << actual[i] << " instead of " << expected[i];
}
