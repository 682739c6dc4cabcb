#include "formula/written_value.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/numbers.h"
#include "frame/platform/decimal.h"

namespace {
// Below this magnitude a six-decimal count (value * 10^6) stays below 2^53, so it
// and its quotient by 10^6 are exact in double arithmetic.
constexpr double kDirectLimit = 4294967296.0;  // 2^32
constexpr uint64_t kMillion = 1000000;
}  // namespace

WrittenValue WriteAndRead(double x) {
    if (!std::isfinite(x)) return {0.0, false};
    const bool negative = std::signbit(x);
    const double a = std::fabs(x);
    // A multiple of 2^-6 has an exact six-decimal text: it reads back as itself
    // (integers, halves, quarters: most lengths).
    const double scaled64 = a * 64.0;
    if (a < kDirectLimit && scaled64 == static_cast<double>(static_cast<int64_t>(scaled64)))
        return {x, negative};
    if (a >= kDirectLimit) {
        const std::string text = kit_FtoS(x, 10);
        return {ReadDecimal(text), text[0] == '-'};
    }
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int exponent;  // a = mantissa * 2^exponent
    if (biased == 0) {
        exponent = -1074;  // subnormal (or zero)
    } else {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // count = round half to even of mantissa * 10^6 * 2^exponent.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kMillion;
    uint64_t count;
    if (exponent >= 0) {
        count = static_cast<uint64_t>(scaled << exponent);  // a < 2^32: no overflow
    } else if (exponent <= -120) {
        count = 0;  // scaled < 2^73: far below one half
    } else {
        const int shift = -exponent;
        const unsigned __int128 one = 1;
        const unsigned __int128 rest = scaled & ((one << shift) - 1);
        const unsigned __int128 half = one << (shift - 1);
        count = static_cast<uint64_t>(scaled >> shift);
        if (rest > half || (rest == half && (count & 1))) ++count;
    }
    const double magnitude = static_cast<double>(count) / static_cast<double>(kMillion);
    return {negative ? -magnitude : magnitude, negative};
}
