// Runs the picture reader on arbitrary bytes; a loaded picture is read back
// pixel by pixel so that a wrong size check shows as a read past the block.
#include <cstddef>
#include <cstdint>
#include <span>

#include "dib/dib_image.h"

// Keeps the read-back from being optimised away.
volatile unsigned fuzzSink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CDibImage image;
  if (image.Read(std::span<const std::uint8_t>(data, size)) != DibStatus::ok) return 0;
  // Cap the read-back so that a large valid picture does not stall the run.
  const int w = image.width() < 512 ? image.width() : 512;
  const int h = image.height() < 512 ? image.height() : 512;
  unsigned sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sum += image.colour(x, y).red;
  sum += image.colour(image.width() - 1, image.height() - 1).blue;
  fuzzSink = sum;
  return 0;
}
