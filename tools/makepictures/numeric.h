// Arithmetic that gives the same bits on every machine and build: only the
// correctly rounded IEEE operations (+ - * / sqrt floor) are used, never the
// C library's transcendental functions, whose last bit differs between
// library versions. The generated files are compared byte for byte.
#pragma once

#include <cstdint>

namespace pictures {

constexpr double pi = 3.14159265358979323846;

double dsin(double x);
double dcos(double x);
double dexp(double x);
double ipow(double x, int n);
double clamp01(double x);
double smoothstep(double lo, double hi, double x);
double mix(double a, double b, double t);
double fract(double x);

// A well-mixed 32-bit hash of up to three integers.
std::uint32_t hash3(std::int32_t a, std::int32_t b, std::int32_t c);
// Uniform in [0, 1).
double unit(std::uint32_t h);

// Value noise in [-1, 1] on a lattice that repeats every periodX by periodY
// cells, so that a picture built from it tiles without a seam.
double periodicNoise(double x, double y, int periodX, int periodY, int seed);

// Sum of `octaves` layers of periodicNoise, each of twice the frequency and
// half the amplitude; still periodic with the base period.
double periodicFbm(double x, double y, int periodX, int periodY, int octaves, int seed);

} // namespace pictures
