/*
 * Turns colours into luminances and contrast ratios, and from these decides whether lines on a
 * wood image need light ink.
 */
#include "view/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// sRGB channel values to linear light, once.
const std::array<double, 256>& linearChannels() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      // Channel 10 (0.039) takes the straight part, 11 (0.043) the power curve.
      t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table;
}

double ratioOf(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

double relativeLuminance(QRgb colour) {
  const auto& lin = linearChannels();
  return 0.2126 * lin[qRed(colour)] + 0.7152 * lin[qGreen(colour)] + 0.0722 * lin[qBlue(colour)];
}

double contrastRatio(QRgb a, QRgb b) { return ratioOf(relativeLuminance(a), relativeLuminance(b)); }

bool woodNeedsLightInk(const QImage& wood) {
  // A null image has no pixels, and the tenth below would have nothing to point at.
  if (wood.isNull()) return false;
  // In this format each pixel is one QRgb, which the cast below relies on.
  const QImage rgb = wood.convertToFormat(QImage::Format_RGB32);
  std::vector<double> luminances;
  luminances.reserve(static_cast<std::size_t>(rgb.width()) *
                     static_cast<std::size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) luminances.push_back(relativeLuminance(line[x]));
  }
  // The darker tenth, not the darkest pixel: a few dark fibres under a
  // line do not hide it.
  const auto tenth = luminances.begin() + static_cast<std::ptrdiff_t>(luminances.size() / 10);
  std::nth_element(luminances.begin(), tenth, luminances.end());
  // Against black the ratio is (L + 0.05) / 0.05, so it falls below 3 when the luminance L found
  // here is under 0.10.
  return ratioOf(*tenth, 0.0) < legibleContrast;
}
