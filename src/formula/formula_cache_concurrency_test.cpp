// The process-wide formula cache under callers on several threads at once: each
// gets, bit for bit, what the rewriting of the text gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "formula/substitution.h"
#include "support/params.h"

namespace {

uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(FormulaCache, ServesSeveralThreadsAtOnce) {
    const std::string formulas[] = {"W-D*2", "(W-2*T)/2+18", "MAX(W,D)*SIN(30)",
                                    "H-2*T-min(D,560)"};
    // Eight value sets, signed zeros, tiny and huge values, inf and nan among them.
    const double values[] = {
        600,         -5,  0,    -0.0,  1e-7, -4e-7, 0.0078125,
        1.0 / 3,     5e9, -5e9, 1e300, 18,   560,   std::numeric_limits<double>::infinity(),
        std::nan("")};
    constexpr size_t kValues = sizeof values / sizeof *values;
    std::vector<ParamDataArray> arrays;
    for (size_t k = 0; k < 8; ++k)
        arrays.push_back(
            {Param("W", values[k % kValues]), Param("D", values[(3 * k + 1) % kValues]),
             Param("H", values[(5 * k + 2) % kValues]), Param("T", values[(7 * k + 3) % kValues])});
    std::vector<uint64_t> expected;
    for (const ParamDataArray& a : arrays)
        for (const std::string& f : formulas) {
            double r = 0;
            kit_GetExpValByRewriting(a, f.c_str(), r);
            expected.push_back(Bits(r));
        }

    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 2000; ++round) {
                const size_t a = (t + round) % arrays.size(), f = round % 4;
                double r = 0;
                kit_GetExpVal(arrays[a], formulas[f].c_str(), r);
                if (Bits(r) != expected[a * 4 + f]) ++wrong[t];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
