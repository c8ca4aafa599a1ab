/*
 * Computes sine, cosine, exponential and repeating noise without keeping state, so equal arguments
 * give equal results. For the noise, hash3 turns a lattice corner and a seed into bits, unit
 * scales them to a fraction, periodicNoise blends four such corners and periodicFbm sums several
 * layers. Changing a constant or the order of operations can change the generated pictures.
 */
#include "numeric.h"

#include <cmath>
#include <initializer_list>

namespace pictures {

double dsin(double x)
{
    const double twoPi = 2.0 * pi;
    // Removes whole turns, then the branches mirror the rest into a quarter turn either side of
    // zero, where the series converges quickly: 3 becomes pi - 3, about 0.1416, with the same
    // sine.
    x -= std::floor(x / twoPi + 0.5) * twoPi;
    if (x > pi / 2)
        x = pi - x;
    else if (x < -pi / 2)
        x = -pi - x;
    const double x2 = x * x;
    // Taylor series to x^17; the error on [-pi/2, pi/2] is below 1e-15.
    double sum = 1.0;
    for (int k = 17; k >= 3; k -= 2)
        sum = 1.0 - x2 / (k * (k - 1)) * sum;
    return x * sum;
}

double dcos(double x)
{
    return dsin(x + pi / 2);
}

double dexp(double x)
{
    if (x < -700)
        return 0.0;
    const double ln2 = 0.69314718055994530942;
    const double k = std::floor(x / ln2 + 0.5);
    // Leaves at most half of ln2 for the series; the power of two goes back in at the end. For x =
    // 1, k is 1 and r about 0.307.
    const double r = x - k * ln2;
    double sum = 1.0;
    for (int n = 18; n >= 1; --n)
        sum = 1.0 + r / n * sum;
    return std::ldexp(sum, static_cast<int>(k));
}

double ipow(double x, int n)
{
    double result = 1.0;
    // Squares x once per bit of n: 9 is binary 1001, so x and x^8 are multiplied. An n of zero or
    // less gives 1.
    for (; n > 0; n >>= 1, x *= x)
        if (n & 1)
            result *= x;
    return result;
}

double clamp01(double x)
{
    return x < 0 ? 0 : x > 1 ? 1 : x;
}

double smoothstep(double lo, double hi, double x)
{
    const double t = clamp01((x - lo) / (hi - lo));
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

double fract(double x)
{
    return x - std::floor(x);
}

std::uint32_t hash3(std::int32_t a, std::int32_t b, std::int32_t c)
{
    std::uint32_t h = 0x9E3779B9u;
    for (std::uint32_t v : {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)}) {
        h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
    }
    return h;
}

double unit(std::uint32_t h)
{
    return (h >> 8) * (1.0 / 16777216.0);
}

static int wrap(int i, int period)
{
    // The remainder takes the sign of i: -1 with period 6 gives -1, which becomes 5.
    const int m = i % period;
    return m < 0 ? m + period : m;
}

double periodicNoise(double x, double y, int periodX, int periodY, int seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = x - fx, ty = y - fy;
    // Quintic fade: continuous slope and curvature across cells.
    const double sx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const double sy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    auto at = [&](int i, int j) {
        // Wrapping the corners closes the seam: with periodX 6, x = 5.5 blends columns 5 and 0.
        return unit(hash3(wrap(i, periodX), wrap(j, periodY), seed)) * 2 - 1;
    };
    const double top = mix(at(ix, iy), at(ix + 1, iy), sx);
    const double bottom = mix(at(ix, iy + 1), at(ix + 1, iy + 1), sx);
    return mix(top, bottom, sy);
}

double periodicFbm(double x, double y, int periodX, int periodY, int octaves, int seed)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * periodicNoise(x, y, periodX, periodY, seed + 101 * o);
        norm += amplitude;
        x *= 2;
        y *= 2;
        // The periods must double along with the coordinates, or the finer layers would repeat at
        // the wrong distance.
        periodX *= 2;
        periodY *= 2;
        amplitude *= 0.5;
    }
    return sum / norm;
}

} // namespace pictures
