// SPDX-License-Identifier: MIT
#include "model/curve_point.h"

#include <cmath>
#include <limits>

namespace rozvinka {

#if defined(__x86_64__)
// The pixels depend on the 64-bit significand of the x87 extended format.
static_assert(std::numeric_limits<long double>::digits == 64,
    "long double must be the 80-bit extended format");
#endif

namespace {

// Not pi: the decimal 3.141592654 to the nearest extended value, about 4.1e-10
// above pi. The curve's whole-number crossings at 90, 180 and 360 degrees come
// out on the side this constant puts them.
constexpr long double P = 3.141592654L;

// Sine and cosine of an extended angle. On x86 the FPU's own FSINCOS takes the
// extended angle directly and costs a small fraction of the library's sinl and
// cosl, whose exact range reduction is meant for huge arguments. FSINCOS is
// exact enough for any angle of the curve (it reduces with a 66-bit pi, and
// the angles here stay within a few turns); beyond 2^62 the library takes over.
void sineAndCosine(long double angle, long double &sine, long double &cosine)
{
#if defined(__x86_64__) || defined(__i386__)
    if (fabsl(angle) < 0x1p62L) {
        __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(angle));
        return;
    }
#endif
    sine = sinl(angle);
    cosine = cosl(angle);
}

} // namespace

std::int32_t TruncateOffset(long double offset)
{
    // Compare before converting: a value beyond the int64 range would be UB.
    if (offset >= MaxPixelOffset)
        return MaxPixelOffset;
    if (offset <= -MaxPixelOffset)
        return -MaxPixelOffset;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(offset));
}

PixelPoint CurvePoint(const CurveState &state, double t, std::int32_t cx, std::int32_t cy)
{
    const long double angle = t;
    const long double radius = state.baseRadius;
    // The order of the operations is part of the result: each rounds in extended precision.
    const long double a = (P * angle) / 180;
    const long double f = ((radius * angle) * P) / 180;
    const long double u = static_cast<long double>(state.pointDistance) + radius;
    long double sine = 0;
    long double cosine = 0;
    sineAndCosine(a, sine, cosine);
    const long double y = sine * u - cosine * f;
    const long double x = cosine * u + sine * f;
    return { cx + TruncateOffset(x), cy - TruncateOffset(y) };
}

} // namespace rozvinka
