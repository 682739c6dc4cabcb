// The SVG writer's coordinates: at most three decimals, rounded as "%.3f" rounds
// the exact value (a tie to even), no trailing zeros, no exponent, no "-0".
#include "output/svg_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::string Written(double v) {
    SvgWriter svg(1, 1);
    svg.Line({v, 0}, {0, 0}, "c");
    const std::string doc = svg.Finish();
    const size_t at = doc.find("x1=\"") + 4;
    return doc.substr(at, doc.find('"', at) - at);
}

TEST(SvgWriter, CoordinatesRoundAsFixedPointWithThreeDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12, "12"},
        {-0.1, "-0.1"},
        {0.0625, "0.062"},  // a tie, exactly: to the even thousandth
        {0.1875, "0.188"},
        {0.0015, "0.002"},  // just above the tie in binary
        {899.9995, "900"},
        {123.4565, "123.457"},
        {-0.00025, "0"},  // rounds to zero: no "-0"
        {-0.0005, "-0.001"},
        {1e-300, "0"},
        {1e13, "10000000000000"},  // beyond the thousandths' range
        {-4.6e12, "-4600000000000"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.value), c.text) << c.value;
}

}  // namespace
